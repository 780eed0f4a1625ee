/*
 * Plays one clip at a time through a playhead. Play looks the clip up in the engine's library and
 * starts it, Update moves it on by the frame's delta time, and a finished clip is cleared.
 * Enabling starts the default clip only if nothing is playing already.
 */
#include "platform/engine/animation/Animation.h"

#include "platform/engine/Engine.h"
#include "platform/engine/animation/AnimationLibrary.h"
#include "platform/engine/reflection/TypeBuilder.h"

#include <algorithm>

namespace furrow {

void Animation::AddClip(std::string name) {
    if (std::find(clips_.begin(), clips_.end(), name) == clips_.end()) clips_.push_back(std::move(name));
}

bool Animation::Play() { return !clip_.empty() && Play(clip_); }

bool Animation::Play(const std::string& name) {
    const std::string where = "Animation on " + gameObject().name() + ": ";
    // The default clip passes even when it isn't in the list of clips.
    if (name != clip_ && std::find(clips_.begin(), clips_.end(), name) == clips_.end()) {
        log().Warning(where + "no clip named " + name);
        return false;
    }
    auto clip = engine().Service<AnimationLibrary>().FindClip(name);
    if (!clip) {
        log().Warning(where + "the animation library has no clip named " + name);
        return false;
    }
    // Reached only after both checks, so a failed Play leaves the current clip running.
    playhead_.Start(std::move(clip));
    return true;
}

void Animation::Stop() { playhead_.Clear(); }

bool Animation::isPlaying() const { return playhead_.clip() && !playhead_.finished(); }

// isPlaying comes first because it rules out a null clip before the name is read.
bool Animation::IsPlaying(const std::string& name) const { return isPlaying() && playhead_.clip()->name == name; }

void Animation::OnEnable() {
    if (playAutomatically_ && !isPlaying()) Play();
}

void Animation::Update() {
    playhead_.Advance(*this, time().deltaTime);
    if (playhead_.finished()) playhead_.Clear();
}

void Animation::Describe(TypeBuilder<Animation>& type) {
    type.Property("clip", &Animation::clip, &Animation::SetClip);
    type.Field("clips", &Animation::clips_);
    type.Property("playAutomatically", &Animation::playAutomatically, &Animation::SetPlayAutomatically);
    // Play is overloaded, so the cast picks which version is registered.
    type.Method("Play", static_cast<bool (Animation::*)()>(&Animation::Play));
    type.Method("Play", static_cast<bool (Animation::*)(const std::string&)>(&Animation::Play));
    type.Method("Stop", &Animation::Stop);
}

FURROW_REGISTER(Animation, &Animation::Describe);

}  // namespace furrow
