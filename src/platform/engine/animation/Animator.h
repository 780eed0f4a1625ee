#pragma once

#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/animation/ClipPlayhead.h"
#include "platform/engine/objects/Component.h"

#include <map>
#include <memory>
#include <string>

namespace furrow {

template <class T>
class TypeBuilder;

// Plays the clip of the state that its bool parameters choose (see
// AnimatorController); the controller and clips come from the run's
// AnimationLibrary by name. Entering a state plays its clip from the start;
// enabling the animator starts over the same way.
class Animator : public Component {
    FURROW_COMPONENT(Animator)
public:
    const std::string& controller() const { return controller_; }
    // Takes effect at once: the parameters start from the controller's values.
    void SetController(std::string name);

    // An undeclared parameter is a log line and changes nothing.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // Whether the controller declares the parameter (binding it first).
    bool HasParameter(const std::string& name);

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Empty before the first frame and when no state holds.
    const std::string& currentState() const;

    void OnEnable() override;
    void Update() override;

    static void Describe(TypeBuilder<Animator>& type);

private:
    // The controller named by `controller_`, bound on first use (scene data
    // sets the name without telling the animator).
    const AnimatorController* Bound();
    int ChooseState(const AnimatorController& controller) const;

    std::string controller_;
    float speed_ = 1;
    std::shared_ptr<const AnimatorController> bound_;
    std::string missing_;  // a name already reported as unknown
    std::map<std::string, bool> parameters_;
    int current_ = -1;
    ClipPlayhead playhead_;
};

}  // namespace furrow
