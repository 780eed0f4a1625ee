#pragma once

namespace furrow {

// What the hum should sound like: level 0 is no machine to hear.
struct HumTarget {
    float frequency = 0;  // Hz
    float level = 0;
    float load = 0;  // 0..1: a working engine growls with more of its upper harmonics
};

// One machine's engine: its pitch at idle and at its top speed, its loudness.
struct EngineShape {
    float idleFrequency = 55;  // Hz
    float topFrequency = 140;
    float level = 1;
};

// Pitch and a little loudness from the driven machine's speed over the
// ground, both km/h: idle at a standstill, highest at its top speed; `load`
// (0..1: the throttle held, an implement pulling) makes it louder and rougher.
HumTarget HumForSpeed(float speed, float topSpeed, float load = 0, const EngineShape& shape = {});

// The engine's drone: a few harmonics of one pitch, gliding to each new
// target rather than jumping, so speed changes sound like an engine.
class EngineHum {
public:
    explicit EngineHum(float sampleRate);

    void SetTarget(const HumTarget& target);
    float Next();
    // Now, mid-glide.
    float frequency() const { return frequency_; }
    float level() const { return level_; }

private:
    float step_;   // seconds per sample
    float glide_;  // share of the way to the target covered each sample
    HumTarget target_;
    float frequency_ = 0;
    float level_ = 0;
    float load_ = 0;
    float phase_ = 0;
};

}  // namespace furrow
