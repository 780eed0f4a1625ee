#include "platform/sound/EngineHum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace furrow {

namespace {

constexpr float kIdleLevel = 0.12f;
constexpr float kTopLevel = 0.17f;
constexpr float kLoadLevel = 0.05f;
// Driving past the top speed (downhill, a boost) still revs a little higher.
constexpr float kMostRevs = 1.25f;
constexpr float kGlideSeconds = 0.08f;

}  // namespace

HumTarget HumForSpeed(float speed, float topSpeed, float load, const EngineShape& shape) {
    const float revs = std::clamp(std::fabs(speed) / std::max(topSpeed, 1.0f), 0.0f, kMostRevs);
    load = std::clamp(load, 0.0f, 1.0f);
    return {shape.idleFrequency + (shape.topFrequency - shape.idleFrequency) * revs,
            (kIdleLevel + (kTopLevel - kIdleLevel) * revs + kLoadLevel * load) * shape.level, load};
}

EngineHum::EngineHum(float sampleRate) : step_(1 / sampleRate), glide_(1 - std::exp(-step_ / kGlideSeconds)) {}

void EngineHum::SetTarget(const HumTarget& target) {
    // A machine heard anew starts at its own pitch rather than sweeping up from silence.
    if (level_ <= 0 && target.level > 0) frequency_ = target.frequency;
    target_ = target;
}

float EngineHum::Next() {
    // Fading out, the pitch holds where it was.
    if (target_.level > 0) frequency_ += (target_.frequency - frequency_) * glide_;
    level_ += (target_.level - level_) * glide_;
    load_ += (target_.load - load_) * glide_;
    if (target_.level <= 0 && level_ < 1e-4f) level_ = 0;
    if (level_ <= 0) return 0;
    const float angle = 2 * std::numbers::pi_v<float> * phase_;
    // The first harmonics of a sawtooth: a diesel's buzz without aliasing. An
    // odd count keeps the wave steep where it crosses zero mid-period.
    float buzz = 0;
    for (int n = 1; n <= 5; ++n) buzz += std::sin(float(n) * angle) / float(n) * (n == 1 ? 1 : 0.6f + 0.6f * load_);
    phase_ += frequency_ * step_;
    phase_ -= std::floor(phase_);
    return buzz * 0.55f * level_;
}

}  // namespace furrow
