#pragma once

#include "platform/sound/SoundCue.h"

#include <array>
#include <cstdint>

namespace furrow {

// One cue being played, sample by sample; it falls silent at the cue's end.
class Voice {
public:
    void Start(const SoundCue& cue, float gain, float sampleRate);
    bool playing() const { return playing_; }
    // Seconds since it started.
    float elapsed() const { return float(sample_) * step_; }
    float Next();

private:
    SoundCue cue_;
    float gain_ = 0;
    float step_ = 0;  // seconds per sample
    // Counted rather than summed in seconds, so the end falls on its sample.
    std::int64_t sample_ = 0;
    std::int64_t end_ = 0;
    bool playing_ = false;
    std::array<float, SoundCue::kMaxNotes> phase_{};  // 0..1 into the period
    std::uint32_t noise_ = 1;
};

}  // namespace furrow
