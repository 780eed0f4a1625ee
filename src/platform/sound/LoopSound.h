#pragma once

#include <cstdint>

namespace furrow {

// What a sound that goes on while something lasts is made of: band-limited
// noise (scraping, hissing, wind), a tone (a whirring shaft), a slow wobble of
// both, a thump every so often (a baler's plunger) and random chirps (birds).
// Each part is silent at level 0.
struct LoopShape {
    float noise = 0;       // level of the noise
    float lowpass = 4000;  // Hz: the noise's top...
    float highpass = 100;  // ...and bottom
    float tone = 0;        // Hz
    float toneLevel = 0;
    float wobble = 0;       // Hz
    float wobbleDepth = 0;  // 0..1 of the noise and tone it takes away at its low
    float pulse = 0;        // thumps per second
    float pulseTone = 60;   // Hz of a thump
    float pulseLevel = 0;
    float pulseDecay = 12;   // per second
    float chirps = 0;        // started per second, on average
    float chirpFrom = 3000;  // Hz a chirp starts at...
    float chirpTo = 4000;    // ...and ends at
    float chirpLevel = 0;
};

// One loop being played: it glides to its target level (0 falls silent, and
// a silent loop costs nearly nothing), so starting and stopping never click.
class LoopSound {
public:
    LoopSound(const LoopShape& shape, float sampleRate);

    void SetShape(const LoopShape& shape) { shape_ = shape; }
    void SetLevel(float level) { target_ = level; }
    float level() const { return level_; }
    float Next();

private:
    float Chirp();

    LoopShape shape_;
    float step_;   // seconds per sample
    float glide_;  // share of the way to the target level covered each sample
    float target_ = 0;
    float level_ = 0;
    float low_ = 0, floor_ = 0;  // the noise through its low pass, and under its high pass
    float tonePhase_ = 0, wobblePhase_ = 0, pulsePhase_ = 0;
    float chirpLeft_ = 0, chirpLength_ = 0, chirpPhase_ = 0;
    std::uint32_t noise_ = 0x9E3779B9u;
};

}  // namespace furrow
