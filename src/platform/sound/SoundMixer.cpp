#include "platform/sound/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace furrow {

namespace {

constexpr float kRampSeconds = 0.01f;
constexpr float kKnee = 0.7f;

float StepTowards(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

float SoftLimit(float sample) {
    const float size = std::fabs(sample);
    if (size <= kKnee) return sample;
    const float bent = kKnee + (1 - kKnee) * std::tanh((size - kKnee) / (1 - kKnee));
    return std::copysign(std::min(bent, 1.0f), sample);
}

SoundMixer::SoundMixer(float sampleRate)
    : sampleRate_(sampleRate), ramp_(1 / (kRampSeconds * sampleRate)), hum_(sampleRate) {}

void SoundMixer::Apply(const SoundFrame& frame) {
    volume_ = std::clamp(frame.volume, 0.0f, 1.0f);
    paused_ = frame.paused;
    muted_ = frame.muted;
    hum_.SetTarget(frame.hum);
    for (const StartedCue& started : frame.started) FreeVoice().Start(started.cue, started.gain, sampleRate_);
}

Voice& SoundMixer::FreeVoice() {
    Voice* oldest = &voices_.front();
    for (Voice& voice : voices_) {
        if (!voice.playing()) return voice;
        if (voice.elapsed() > oldest->elapsed()) oldest = &voice;
    }
    return *oldest;
}

int SoundMixer::voicesPlaying() const {
    return int(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing(); }));
}

float SoundMixer::MixOne() {
    running_ = StepTowards(running_, paused_ ? 0.0f : 1.0f, ramp_);
    if (running_ <= 0) return 0;
    gain_ = StepTowards(gain_, muted_ ? 0.0f : volume_, ramp_);
    float sum = hum_.Next();
    for (Voice& voice : voices_) sum += voice.Next();
    return SoftLimit(sum * gain_ * running_);
}

void SoundMixer::Render(float* samples, int count) {
    for (int i = 0; i < count; ++i) samples[i] = MixOne();
}

}  // namespace furrow
