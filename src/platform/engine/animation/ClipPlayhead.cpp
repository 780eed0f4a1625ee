/*
 * Moves a clip's time forward, samples the pose for the new time and then calls the methods named
 * by the events passed on the way. Advance works on unwrapped time, so a looping clip keeps
 * counting up and time() folds it back for sampling. FireEvents turns the interval just covered
 * into a sorted list and delivers it through CallOnObject. Start and Clear bump a shared
 * generation number, which lets a running delivery notice that its clip was replaced.
 */
#include "platform/engine/animation/ClipPlayhead.h"

#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/text/Expected.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace furrow {

namespace {
// A looping clip far shorter than a frame must not fire its events without end.
constexpr double kMaxLoopsPerFrame = 64;

// Every component of the animated object whose type registers the method
// receives the event, as the animation tool promises.
void CallOnObject(Component& owner, const AnimationEvent& event, const AnimationClip& clip) {
    GameObject& object = owner.gameObject();
    const std::string where = std::string(owner.TypeName()) + " on " + object.name() + ": ";
    // A receiver may add or destroy components: walk a snapshot of handles.
    std::vector<Ref<Component>> components;
    for (const auto& c : object.components()) components.emplace_back(c.get());
    bool received = false;
    for (const Ref<Component>& ref : components) {
        Component* c = ref.get();
        // A handle is empty here if an earlier receiver destroyed that component.
        const TypeInfo* type = c ? TypeRegistry::Of(*c) : nullptr;
        if (!type || !type->HasMethod(event.function)) continue;
        // Set before the call, so a method that fails logs its own error and not a missing
        // receiver as well.
        received = true;
        if (const Expected<> called = type->Call(*c, event.function, event.argument); !called)
            owner.log().Error(where + called.error());
    }
    if (!received)
        owner.log().Warning(where + "the event " + event.function + " of clip " + clip.name + " has no receiver");
}

}  // namespace

void ClipPlayhead::Start(std::shared_ptr<const AnimationClip> clip) {
    clip_ = std::move(clip);
    elapsed_ = 0;
    started_ = false;
    ++generation_;
}

void ClipPlayhead::Clear() {
    clip_.reset();
    elapsed_ = 0;
    started_ = false;
    ++generation_;
}

// With length 2 and 5 seconds elapsed, a looping clip gives 1 and the others give 2. The length
// test also keeps fmod from dividing by zero.
float ClipPlayhead::time() const {
    if (!clip_ || clip_->length <= 0) return 0;
    if (clip_->wrapMode == WrapMode::Loop) return float(std::fmod(elapsed_, double(clip_->length)));
    return float(std::min(elapsed_, double(clip_->length)));
}

// Needs started_ so that a clip of length 0 still gets one Advance, which poses it and fires its
// events at 0. A clamped clip does not finish and goes on posing its last frame.
bool ClipPlayhead::finished() const {
    return clip_ && clip_->wrapMode == WrapMode::Once && started_ && elapsed_ >= clip_->length;
}

void ClipPlayhead::Advance(Component& owner, float deltaTime) {
    if (!clip_ || finished()) return;
    const double from = elapsed_;
    const bool includeFrom = !started_;
    started_ = true;
    double to = from + std::max(0.0f, deltaTime);
    // Time stops at the end unless the clip loops. A loop of 0.001 seconds given a 0.1 second
    // frame would pass 100 rounds; the cap moves it on by 64, about 0.064 seconds.
    if (clip_->wrapMode != WrapMode::Loop || clip_->length <= 0)
        to = std::min(to, std::max(0.0, double(clip_->length)));
    else to = std::min(to, from + kMaxLoopsPerFrame * clip_->length);
    // Stored before sampling because time() reads it, and before the events so receivers see the
    // new time.
    elapsed_ = to;
    clip_->Sample(owner.transform(), time());
    FireEvents(owner, from, to, includeFrom);
}

// Covers times after from up to and including to, so an event on a frame boundary fires once; from
// itself counts on the first Advance alone. With a loop of length 2, from 1.5 and to 4.5, an event
// at 0.5 is tried at 0.5, 2.5 and 4.5, and the last two fire.
void ClipPlayhead::FireEvents(Component& owner, double from, double to, bool includeFrom) {
    if (clip_->events.empty()) return;
    // The clip may change while events run: keep it and remember which play this is.
    const std::shared_ptr<const AnimationClip> clip = clip_;
    const std::uint64_t generation = generation_;
    const bool loops = clip->wrapMode == WrapMode::Loop && clip->length > 0;
    const double length = clip->length;
    const long firstLoop = loops ? long(std::floor(from / length)) : 0;
    const long lastLoop = loops ? long(std::floor(to / length)) : 0;
    std::vector<std::pair<double, const AnimationEvent*>> due;
    for (long loop = firstLoop; loop <= lastLoop; ++loop)
        for (const AnimationEvent& event : clip->events) {
            const double at = double(loop) * length + event.time;
            if (at <= to && (at > from || (at == from && includeFrom))) due.emplace_back(at, &event);
        }
    // Events due at the same time keep the order in which they were gathered.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    Ref<Component> self(&owner);
    for (const auto& [at, event] : due) {
        CallOnObject(owner, *event, *clip);
        // The handle is tested first, since neither the owner nor a playhead held inside it may be
        // touched once the owner is destroyed.
        if (!self || !owner.isActiveAndEnabled() || generation != generation_) return;
    }
}

}  // namespace furrow
