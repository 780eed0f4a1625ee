/*
 * Drives a component's animation from bool parameters: each Update resolves the controller by name
 * through Bound, picks a state with ChooseState, and lets the playhead pose the object and fire
 * events. Parameters are filled in when a controller is bound, so methods that write or test them
 * call Bound first. The index of the running state is shared between Update, OnEnable and Bound,
 * and resetting it to -1 is what makes the next Update start a clip again.
 */
#include "platform/engine/animation/Animator.h"

#include "platform/engine/Engine.h"
#include "platform/engine/animation/AnimationLibrary.h"
#include "platform/engine/reflection/TypeBuilder.h"

#include <algorithm>

namespace furrow {

void Animator::SetController(std::string name) {
    controller_ = std::move(name);
    Bound();
}

// While the bound name still matches, the cached controller and the parameter values set so far
// are kept. A changed name drops them all, along with the playing clip. A name that failed lookup
// is remembered in missing_, so it is neither searched for nor logged again each frame.
const AnimatorController* Animator::Bound() {
    if (bound_ && bound_->name == controller_) return bound_.get();
    bound_.reset();
    parameters_.clear();
    current_ = -1;
    playhead_.Clear();
    if (controller_.empty() || controller_ == missing_) return nullptr;
    bound_ = engine().Service<AnimationLibrary>().FindController(controller_);
    if (!bound_) {
        missing_ = controller_;
        log().Warning("Animator on " + gameObject().name() + ": no animator controller named " + controller_);
        return nullptr;
    }
    for (const auto& [name, initial] : bound_->parameters) parameters_[name] = initial;
    return bound_.get();
}

void Animator::SetBool(const std::string& name, bool value) {
    Bound();
    if (auto it = parameters_.find(name); it != parameters_.end()) it->second = value;
    else log().Warning("Animator on " + gameObject().name() + ": no parameter " + name);
}

// Does not bind, being const; a parameter that is not in the map reads as false.
bool Animator::GetBool(const std::string& name) const {
    auto it = parameters_.find(name);
    return it != parameters_.end() && it->second;
}

bool Animator::HasParameter(const std::string& name) {
    Bound();
    return parameters_.contains(name);
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return bound_ && current_ >= 0 ? bound_->states[std::size_t(current_)].name : none;
}

// Returns -1 when no state holds. With PlowDown false, a first state wanting true fails and a
// second without conditions gives 1, since all_of over an empty list is true.
int Animator::ChooseState(const AnimatorController& controller) const {
    for (std::size_t i = 0; i < controller.states.size(); ++i) {
        const auto& conditions = controller.states[i].conditions;
        if (std::all_of(conditions.begin(), conditions.end(),
                        [&](const AnimatorCondition& c) { return GetBool(c.parameter) == c.value; }))
            return int(i);
    }
    return -1;
}

void Animator::OnEnable() {
    Bound();
    current_ = -1;
    playhead_.Clear();
}

void Animator::Update() {
    const AnimatorController* controller = Bound();
    if (!controller) return;
    const int chosen = ChooseState(*controller);
    if (chosen != current_) {
        // Recorded even if the clip turns out to be missing, so that warning comes once per entry
        // into the state and not every frame.
        current_ = chosen;
        playhead_.Clear();
        if (chosen >= 0) {
            const AnimatorState& state = controller->states[std::size_t(chosen)];
            if (auto clip = engine().Service<AnimationLibrary>().FindClip(state.clip)) playhead_.Start(std::move(clip));
            else
                log().Warning("Animator on " + gameObject().name() + ": state " + state.name + " has no clip named " +
                              state.clip);
        }
    }
    if (current_ < 0) return;
    // The state's speed is read before the call, because an event fired inside may reach
    // SetController and release the controller.
    playhead_.Advance(*this, time().deltaTime * speed_ * controller->states[std::size_t(current_)].speed);
}

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Property("controller", &Animator::controller, &Animator::SetController);
    type.Property("speed", &Animator::speed, &Animator::SetSpeed);
}

FURROW_REGISTER(Animator, &Animator::Describe);

}  // namespace furrow
