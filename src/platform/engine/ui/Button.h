#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/reflection/ClickBinding.h"

#include <string>
#include <vector>

namespace furrow {

template <class T>
class TypeBuilder;

// A button: its click bindings run in order when it is tapped. The headless
// front end and scenario scripts tap it by calling Click; the window hit-tests
// its rectangle.
class Button : public Component {
    FURROW_COMPONENT(Button)
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Shown (active and enabled) and interactable.
    bool clickable() const { return interactable_ && isActiveAndEnabled(); }
    // A switch-like button (a task that runs until pressed again) shows
    // whether it is on; the front end draws the on state.
    bool toggled() const { return toggled_; }
    void SetToggled(bool toggled) { toggled_ = toggled; }

    const std::vector<ClickBinding>& onClick() const { return onClick_; }
    void AddBinding(ClickBinding binding) { onClick_.push_back(std::move(binding)); }
    // Whether some binding calls this method (scripts name buttons this way).
    bool Calls(const std::string& method) const;

    // Runs every binding; a hidden or non-interactable button ignores the tap
    // and returns false. A binding that cannot run is a log line.
    bool Click();

    static void Describe(TypeBuilder<Button>& type);

private:
    bool interactable_ = true;
    bool toggled_ = false;
    std::vector<ClickBinding> onClick_;
};

}  // namespace furrow
