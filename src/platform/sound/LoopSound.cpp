/*
 * Synthesises a continuing sound one sample at a time from a LoopShape. Next first glides the
 * level towards its target, then adds up noise, tone, thumps and chirps, and scales the sum by the
 * level. Each part keeps its own phase between calls, in 0..1 of its period. At silence Next
 * returns early, so the phases stand still and the sound later resumes where it stopped.
 */
#include "platform/sound/LoopSound.h"

#include "platform/sound/Waveforms.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace furrow {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kGlideSeconds = 0.15f;
constexpr float kShortestChirp = 0.06f, kLongestChirp = 0.16f;

// The one-pole filter coefficient for a cutoff.
float PoleFor(float hertz, float step) { return 1 - std::exp(-kTwoPi * std::max(hertz, 1.0f) * step); }

void Advance(float& phase, float hertz, float step) {
    phase += hertz * step;
    phase -= std::floor(phase);
}

}  // namespace

LoopSound::LoopSound(const LoopShape& shape, float sampleRate)
    : shape_(shape), step_(1 / sampleRate), glide_(1 - std::exp(-step_ / kGlideSeconds)) {}

// The level covers about 63% of the remaining way in 0.15 seconds. As a glide never quite arrives,
// a fade below 0.0001 is set to zero, which enables the early return.
float LoopSound::Next() {
    level_ += (target_ - level_) * glide_;
    if (target_ <= 0 && level_ < 1e-4f) level_ = 0;
    if (level_ <= 0) return 0;
    const LoopShape& s = shape_;
    float sum = 0;
    // Scales between 1 and 1 - wobbleDepth: a depth of 0.4 swings between 1 and 0.6.
    const float wobble = s.wobble > 0 ? 1 - s.wobbleDepth * (0.5f + 0.5f * std::sin(kTwoPi * wobblePhase_)) : 1.0f;
    Advance(wobblePhase_, s.wobble, step_);
    if (s.noise > 0) {
        const float lowPole = PoleFor(s.lowpass, step_);
        low_ += (Waveforms::Noise(noise_) - low_) * lowPole;
        // Subtracting a slower low pass acts as the high pass, leaving the band between the two
        // cutoffs.
        floor_ += (low_ - floor_) * PoleFor(s.highpass, step_);
        // A narrow low pass keeps little of white noise's power: give it back.
        sum += (low_ - floor_) * std::sqrt((2 - lowPole) / lowPole) * 0.5f * s.noise * wobble;
    }
    if (s.toneLevel > 0) {
        sum += std::sin(kTwoPi * tonePhase_) * s.toneLevel * wobble;
        Advance(tonePhase_, s.tone, step_);
    }
    if (s.pulseLevel > 0 && s.pulse > 0) {
        // Turns the phase into seconds since the last thump: at 2 thumps per second, phase 0.5 is
        // 0.25 seconds. The wrap to 0 restarts the decay.
        const float since = pulsePhase_ / s.pulse;
        sum += std::sin(kTwoPi * s.pulseTone * since) * s.pulseLevel * std::exp(-s.pulseDecay * since);
        Advance(pulsePhase_, s.pulse, step_);
    }
    if (s.chirpLevel > 0) sum += Chirp();
    return sum * level_;
}

// Birdsong: a short rising whistle now and then, each a little different.
float LoopSound::Chirp() {
    const LoopShape& s = shape_;
    if (chirpLeft_ <= 0) {
        const float draw = 0.5f + 0.5f * Waveforms::Noise(noise_);
        // The chance per sample is the rate times the sample's length, so the average per second
        // does not depend on the sample rate.
        if (draw >= s.chirps * step_) return 0;
        chirpLength_ = kShortestChirp + (kLongestChirp - kShortestChirp) * (0.5f + 0.5f * Waveforms::Noise(noise_));
        chirpLeft_ = chirpLength_;
    }
    const float t = 1 - chirpLeft_ / chirpLength_;
    chirpLeft_ -= step_;
    // The pitch slides from chirpFrom to chirpTo with a 30 Hz trill of 150 Hz either way. As it
    // keeps changing, the phase is accumulated in Advance.
    const float hertz = s.chirpFrom + (s.chirpTo - s.chirpFrom) * t + 150 * std::sin(kTwoPi * 30 * t * chirpLength_);
    Advance(chirpPhase_, hertz, step_);
    return std::sin(kTwoPi * chirpPhase_) * std::sin(std::numbers::pi_v<float> * t) * s.chirpLevel;
}

}  // namespace furrow
