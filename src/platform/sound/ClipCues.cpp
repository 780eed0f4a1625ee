#include "platform/sound/ClipCues.h"

#include <algorithm>

namespace furrow::ClipCues {

namespace {

constexpr float kBlipDefault = 0.12f;
constexpr float kBlipShortest = 0.04f;
constexpr float kBlipLongest = 0.5f;

}  // namespace

SoundCue ForClip(std::string_view clip, float clipLength) {
    SoundCue cue = clip == kCompleteClip ? CompletionJingle() : clip == kFailClip ? FailureJingle() : Blip(clipLength);
    // The game counts the clip as over at its length: so does what is heard.
    if (clipLength > 0) cue.FitInto(clipLength);
    return cue;
}

SoundCue Click() {
    SoundCue cue;
    cue.Add({0, 0.035f, 1800, 900, 0.30f, 60, Waveform::Triangle});
    cue.Add({0, 0.012f, 0, 0, 0.10f, 0, Waveform::Noise});
    return cue;
}

SoundCue CompletionJingle() {
    // C5 E5 G5, then C6 held over a G5.
    SoundCue cue;
    cue.Add({0.00f, 0.14f, 523.25f, 0, 0.22f, 3, Waveform::Triangle});
    cue.Add({0.12f, 0.14f, 659.25f, 0, 0.22f, 3, Waveform::Triangle});
    cue.Add({0.24f, 0.14f, 783.99f, 0, 0.22f, 3, Waveform::Triangle});
    cue.Add({0.36f, 0.60f, 1046.50f, 0, 0.24f, 2.5f, Waveform::Triangle});
    cue.Add({0.36f, 0.60f, 783.99f, 0, 0.12f, 2.5f, Waveform::Sine});
    return cue;
}

SoundCue FailureJingle() {
    // G4 F#4 F4, then E4 sagging a semitone.
    SoundCue cue;
    cue.Add({0.00f, 0.20f, 392.00f, 0, 0.20f, 2, Waveform::Square});
    cue.Add({0.22f, 0.20f, 369.99f, 0, 0.20f, 2, Waveform::Square});
    cue.Add({0.44f, 0.20f, 349.23f, 0, 0.20f, 2, Waveform::Square});
    cue.Add({0.66f, 0.60f, 329.63f, 311.13f, 0.22f, 1.5f, Waveform::Square});
    return cue;
}

SoundCue Blip(float clipLength) {
    const float length = clipLength > 0 ? std::clamp(clipLength, kBlipShortest, kBlipLongest) : kBlipDefault;
    // Longer clips sound lower, so two different clips are told apart.
    const float pitch = 900 - 400 * (length - kBlipShortest) / (kBlipLongest - kBlipShortest);
    SoundCue cue;
    cue.Add({0, length, pitch, pitch * 0.75f, 0.20f, 4 / length, Waveform::Sine});
    cue.Add({0, length, pitch * 2, pitch * 1.5f, 0.06f, 6 / length, Waveform::Sine});
    return cue;
}

}  // namespace furrow::ClipCues
