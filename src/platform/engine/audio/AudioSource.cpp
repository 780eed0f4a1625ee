/*
 * Starting a sound goes through Begin, which records it with the engine's Audio and returns how
 * long it lasts. Update then counts the main clip up towards that length and each one-shot down to
 * zero, so the two end independently. Both clocks use unscaled time and hold while Audio is
 * paused.
 */
#include "platform/engine/audio/AudioSource.h"

#include "platform/engine/Engine.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/reflection/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace furrow {

void AudioSource::SetVolume(float volume) {
    // NaN leaves the previous volume in place.
    if (!std::isnan(volume)) volume_ = Mathf::Clamp01(volume);
}

void AudioSource::Play() {
    if (clip_.empty() || !isActiveAndEnabled()) return;
    length_ = Begin(clip_, /*oneShot=*/false, 1);
    playing_ = true;
    time_ = 0;
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
    if (clip.empty() || !isActiveAndEnabled()) return;
    oneShots_.push_back(Begin(clip, /*oneShot=*/true, volumeScale));
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0;
    oneShots_.clear();
}

float AudioSource::Begin(const std::string& clip, bool oneShot, float volumeScale) {
    Audio& audio = engine().Service<Audio>();
    // Loudness is worked out once, at the start, so later volume or mute changes don't alter the
    // recorded sound. Volume 0.5 with scale 0.5 and listener volume 1 records 0.25.
    const float heard = mute_ ? 0.0f : volume_ * std::max(0.0f, volumeScale) * audio.volume();
    audio.Record({gameObject().name(), clip, oneShot, heard});
    if (const AudioClip* known = audio.FindClip(clip)) return known->length;
    log().Warning("AudioSource on " + gameObject().name() + ": no audio clip named " + clip);
    return 0;
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::Update() {
    if (engine().Service<Audio>().paused()) return;
    const float dt = time().unscaledDeltaTime;
    if (playing_) {
        time_ += dt;
        if (time_ >= length_) {
            // A looping clip never ends, even one of unknown length.
            playing_ = loop_;
            // The overshoot carries into the next loop: 2.1 seconds into a 2 second clip becomes
            // 0.1. The length test keeps fmod from dividing by zero.
            time_ = loop_ && length_ > 0 ? std::fmod(time_, length_) : 0;
        }
    }
    for (float& left : oneShots_) left -= dt;
    std::erase_if(oneShots_, [](float left) { return left <= 0; });
}

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Property("clip", &AudioSource::clip, &AudioSource::SetClip);
    type.Property("volume", &AudioSource::volume, &AudioSource::SetVolume);
    type.Property("loop", &AudioSource::loop, &AudioSource::SetLoop);
    type.Property("mute", &AudioSource::mute, &AudioSource::SetMute);
    type.Property("playOnAwake", &AudioSource::playOnAwake, &AudioSource::SetPlayOnAwake);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
}

FURROW_REGISTER(AudioSource, &AudioSource::Describe);

}  // namespace furrow
