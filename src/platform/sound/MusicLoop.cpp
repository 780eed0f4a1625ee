/*
 * Plays a looping tune by working out, for each sample, the time within the loop and adding up the
 * notes sounding then. Next glides the level first and returns before counting the sample when
 * silent, so sample_ stands still and the tune keeps its place.
 */
#include "platform/sound/MusicLoop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace furrow {

namespace {

constexpr float kFadeSeconds = 0.8f;
constexpr float kAttack = 0.03f;
constexpr float kRelease = 0.12f;

// A soft electric-piano-like note: a sine with a little octave, dying away.
float Note(const MusicNote& note, float t, float length) {
    // Rises over 0.03 seconds and falls over the last 0.12, so a note starts and ends at zero
    // without a click.
    const float rise = std::min(1.0f, t / kAttack);
    const float fall = std::clamp((length - t) / kRelease, 0.0f, 1.0f);
    const float angle = 2 * std::numbers::pi_v<float> * note.frequency * t;
    return (std::sin(angle) + 0.25f * std::sin(2 * angle)) * note.level * rise * fall * std::exp(-1.5f * t);
}

}  // namespace

MusicLoop::MusicLoop(float sampleRate) : step_(1 / sampleRate), glide_(1 - std::exp(-step_ / kFadeSeconds)) {}

void MusicLoop::SetPattern(std::shared_ptr<const MusicPattern> pattern) {
    // Compares pointers, not notes: an equal pattern in a new object starts over.
    if (pattern == pattern_) return;
    pattern_ = std::move(pattern);
    sample_ = 0;
}

float MusicLoop::Next() {
    level_ += (target_ - level_) * glide_;
    if (target_ <= 0 && level_ < 1e-4f) level_ = 0;
    if (level_ <= 0 || !pattern_ || pattern_->lengthBeats <= 0 || pattern_->beatSeconds <= 0) return 0;
    const MusicPattern& p = *pattern_;
    const double loopSeconds = double(p.lengthBeats) * p.beatSeconds;
    // Counted in whole samples and reduced in double, so long play does not wear away the
    // precision. With 16 beats of 0.75 seconds the time wraps at 12.
    const float now = float(std::fmod(double(sample_++) * step_, loopSeconds));
    float sum = 0;
    for (const MusicNote& note : p.notes) {
        const float t = now - note.beat * p.beatSeconds;
        const float length = note.beats * p.beatSeconds;
        if (t >= 0 && t < length) sum += Note(note, t, length);
    }
    return sum * level_;
}

}  // namespace furrow
