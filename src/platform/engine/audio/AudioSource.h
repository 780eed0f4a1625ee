#pragma once

#include "platform/engine/objects/Component.h"

#include <string>
#include <vector>

namespace furrow {

template <class T>
class TypeBuilder;

// Plays a clip (by name, from the run's Audio clips) on its object. Sound runs
// on real time (a paused game still sounds) and stands still while the
// listener is paused. A clip that does not loop stops at its end; one-shots
// play over it and never stop it.
class AudioSource : public Component {
    FURROW_COMPONENT(AudioSource)
public:
    const std::string& clip() const { return clip_; }
    void SetClip(std::string name) { clip_ = std::move(name); }
    float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Plays the clip from the start; nothing without a clip or while disabled.
    void Play();
    void PlayOneShot(const std::string& clip, float volumeScale = 1);
    // Stops the clip and the one-shots.
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    float playbackTime() const { return time_; }
    std::size_t oneShotsPlaying() const { return oneShots_.size(); }

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

    static void Describe(TypeBuilder<AudioSource>& type);

private:
    // The clip's length, recording that it started; a clip the run does not
    // know is a log line and lasts no time.
    float Begin(const std::string& clip, bool oneShot, float volumeScale);

    std::string clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool playing_ = false;
    float time_ = 0;
    float length_ = 0;
    std::vector<float> oneShots_;  // seconds each one-shot still plays
};

}  // namespace furrow
