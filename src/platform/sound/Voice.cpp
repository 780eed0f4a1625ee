/*
 * Plays its own copy of a cue: Start rewinds the counter and phases, and each Next sums the notes
 * sounding at that moment into one sample. Starting a voice that still plays drops its old cue at
 * once. The noise state is not rewound, so repeated noise notes differ.
 */
#include "platform/sound/Voice.h"

#include "platform/sound/Waveforms.h"

#include <algorithm>
#include <cmath>

namespace furrow {

namespace {

constexpr float kAttack = 0.004f;
constexpr float kRelease = 0.015f;

// 0..1: a quick rise, the note's own fall, a short fade at its end.
float Envelope(const CueNote& note, float t) {
    // A quarter each keeps rise and fade from overlapping in short notes: 8 ms gives 2 ms of both.
    const float attack = std::min(kAttack, note.length / 4);
    const float release = std::min(kRelease, note.length / 4);
    const float rise = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    const float fade = release > 0 ? std::min(1.0f, (note.length - t) / release) : 1.0f;
    return rise * fade * std::exp(-note.decay * t);
}

}  // namespace

void Voice::Start(const SoundCue& cue, float gain, float sampleRate) {
    cue_ = cue;
    gain_ = gain;
    step_ = 1 / sampleRate;
    sample_ = 0;
    // Rounded up to cover a last partial sample; an empty cue gets 0 and never plays.
    end_ = std::int64_t(std::ceil(cue.length * sampleRate));
    phase_.fill(0);
    playing_ = end_ > 0;
}

float Voice::Next() {
    if (!playing_) return 0;
    const float time = elapsed();
    float sum = 0;
    for (int i = 0; i < cue_.noteCount; ++i) {
        const CueNote& note = cue_.notes[std::size_t(i)];
        const float t = time - note.start;
        if (t < 0 || t >= note.length) continue;
        float value;
        if (note.wave == Waveform::Noise) {
            value = Waveforms::Noise(noise_);
        } else {
            float& phase = phase_[std::size_t(i)];
            value = Waveforms::At(note.wave, phase);
            const float frequency = note.glideTo > 0
                                        ? note.frequency + (note.glideTo - note.frequency) * (t / note.length)
                                        : note.frequency;
            // Adding up phase keeps the wave continuous while the pitch glides: 400 to 800 Hz
            // passes 600 halfway.
            phase += frequency * step_;
            phase -= std::floor(phase);
        }
        sum += value * note.level * Envelope(note, t);
    }
    if (++sample_ >= end_) playing_ = false;
    return sum * gain_;
}

}  // namespace furrow
