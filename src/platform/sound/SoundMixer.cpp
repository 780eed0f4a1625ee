/*
 * Turns the latest frame into samples. Apply sets targets and starts voices; MixOne then moves the
 * gains one step per sample towards those targets and sums hum, loops, voices and music. Loops
 * carry on from frame to frame, matched by name, while a started cue holds one voice until it ends
 * or is replaced. Master volume, pause and limiter act last, on the whole sum.
 */
#include "platform/sound/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace furrow {

namespace {

constexpr float kRampSeconds = 0.01f;
constexpr float kKnee = 0.7f;
// The busiest moment (every machine at work, jingles, chimes and clicks over
// the music) stays under the limiter's knee with this much taken off.
constexpr float kHeadroom = 0.75f;

float StepTowards(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

float SoftLimit(float sample) {
    const float size = std::fabs(sample);
    if (size <= kKnee) return sample;
    // The slope at the knee is 1, so the curve joins the straight part without a corner; a sample
    // of 1.0 comes out near 0.93.
    const float bent = kKnee + (1 - kKnee) * std::tanh((size - kKnee) / (1 - kKnee));
    return std::copysign(std::min(bent, 1.0f), sample);
}

SoundMixer::SoundMixer(float sampleRate)
    : sampleRate_(sampleRate), ramp_(1 / (kRampSeconds * sampleRate)), hum_(sampleRate), music_(sampleRate) {}

void SoundMixer::Apply(const SoundFrame& frame) {
    volume_ = std::clamp(frame.volume, 0.0f, 1.0f);
    musicVolume_ = std::clamp(frame.musicVolume, 0.0f, 1.0f);
    effectsVolume_ = std::clamp(frame.effectsVolume, 0.0f, 1.0f);
    paused_ = frame.paused;
    muted_ = frame.muted;
    hum_.SetTarget(frame.hum);
    // Render cannot run in between, so a loop named again below never dips.
    for (auto& [name, loop] : loops_) loop.SetLevel(0);
    for (const HeardLoop& heard : frame.loops) {
        auto it = std::find_if(loops_.begin(), loops_.end(), [&](const auto& l) { return l.first == heard.name; });
        if (it == loops_.end()) it = loops_.insert(loops_.end(), {heard.name, LoopSound(heard.shape, sampleRate_)});
        it->second.SetShape(heard.shape);
        it->second.SetLevel(heard.level);
    }
    // Without music the last pattern stays set, which leaves something to play while the level
    // falls.
    if (frame.music) music_.SetPattern(frame.music);
    music_.SetLevel(frame.music ? 1.0f : 0.0f);
    for (const StartedCue& started : frame.started) FreeVoice().Start(started.cue, started.gain, sampleRate_);
}

Voice& SoundMixer::FreeVoice() {
    Voice* oldest = &voices_.front();
    for (Voice& voice : voices_) {
        if (!voice.playing()) return voice;
        // Voices started earlier in the same Apply have elapsed 0, so they are the last to be
        // replaced.
        if (voice.elapsed() > oldest->elapsed()) oldest = &voice;
    }
    return *oldest;
}

float SoundMixer::loopLevel(const std::string& name) const {
    for (const auto& [loopName, loop] : loops_)
        if (loopName == name) return loop.level();
    return 0;
}

int SoundMixer::voicesPlaying() const {
    return int(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing(); }));
}

float SoundMixer::MixOne() {
    running_ = StepTowards(running_, paused_ ? 0.0f : 1.0f, ramp_);
    // Returning before any Next call holds every source at its sample, to resume there. Muting
    // differs: gain_ falls to 0 while the sources still advance.
    if (running_ <= 0) return 0;
    gain_ = StepTowards(gain_, muted_ ? 0.0f : volume_, ramp_);
    musicGain_ = StepTowards(musicGain_, musicVolume_, ramp_);
    effectsGain_ = StepTowards(effectsGain_, effectsVolume_, ramp_);
    float effects = hum_.Next();
    for (auto& [name, loop] : loops_) effects += loop.Next();
    for (Voice& voice : voices_) effects += voice.Next();
    const float sum = effects * effectsGain_ + music_.Next() * musicGain_;
    return SoftLimit(sum * kHeadroom * gain_ * running_);
}

void SoundMixer::Render(float* samples, int count) {
    for (int i = 0; i < count; ++i) samples[i] = MixOne();
}

}  // namespace furrow
