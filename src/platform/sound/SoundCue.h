#pragma once

#include <array>

namespace furrow {

enum class Waveform { Sine, Triangle, Square, Noise };

// One tone of a cue: it rises in a few milliseconds, falls off at `decay`
// per second and fades out just before its end, so it never clicks.
struct CueNote {
    float start = 0;      // seconds into the cue
    float length = 0;     // seconds
    float frequency = 0;  // Hz when it starts...
    float glideTo = 0;    // ...and when it ends; 0 holds the pitch
    float level = 0;      // peak, before the source's and the master volume
    float decay = 0;      // exponential fall, per second
    Waveform wave = Waveform::Sine;
};

// A short synthesised sound: a few notes, none longer than the cue.
struct SoundCue {
    static constexpr int kMaxNotes = 6;

    std::array<CueNote, kMaxNotes> notes{};
    int noteCount = 0;
    float length = 0;  // seconds: where the last note ends

    // A note past kMaxNotes is left out.
    void Add(const CueNote& note);
    // Every note moved and shortened in proportion so the cue ends by `seconds`.
    void FitInto(float seconds);
};

}  // namespace furrow
