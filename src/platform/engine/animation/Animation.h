#pragma once

#include "platform/engine/animation/ClipPlayhead.h"
#include "platform/engine/objects/Component.h"

#include <string>
#include <vector>

namespace furrow {

template <class T>
class TypeBuilder;

// The legacy clip player: plays its clips by name (from the run's
// AnimationLibrary), starting its default clip when enabled if it plays
// automatically. Stopping rewinds without moving the pose.
class Animation : public Component {
    FURROW_COMPONENT(Animation)
public:
    // The default clip; it may also be played by name.
    const std::string& clip() const { return clip_; }
    void SetClip(std::string name) { clip_ = std::move(name); }
    const std::vector<std::string>& clips() const { return clips_; }
    void AddClip(std::string name);
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool play) { playAutomatically_ = play; }

    // The default clip; false when there is none.
    bool Play();
    // False (with a log line) when the clip is not one of this player's or
    // the library has no clip of that name.
    bool Play(const std::string& name);
    void Stop();
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;

    void OnEnable() override;
    void Update() override;

    static void Describe(TypeBuilder<Animation>& type);

private:
    std::string clip_;
    std::vector<std::string> clips_;
    bool playAutomatically_ = true;
    ClipPlayhead playhead_;
};

}  // namespace furrow
