#include "platform/sound/ClipCues.h"

#include "platform/sound/SoundBook.h"

#include <algorithm>

namespace furrow::ClipCues {

namespace {

constexpr float kBlipDefault = 0.12f;
constexpr float kBlipShortest = 0.04f;
constexpr float kBlipLongest = 0.5f;

}  // namespace

SoundCue ForClip(const SoundBook& book, std::string_view clip, float clipLength) {
    const SoundCue* own = book.FindCue(clip);
    SoundCue cue = own ? *own : Blip(clipLength);
    // The game counts the clip as over at its length: so does what is heard.
    if (clipLength > 0) cue.FitInto(clipLength);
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
