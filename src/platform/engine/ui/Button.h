#pragma once

#include "platform/engine/objects/Component.h"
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
    // whether it is on; the front end draws the on state. What it switches
    // sets it, so the look follows the task rather than the taps. While on,
    // its label (the Text on its object) reads toggledText, when one is given.
    bool toggled() const { return toggled_; }
    void SetToggled(bool toggled);
    const std::string& toggledText() const { return toggledText_; }

    const std::vector<ClickBinding>& onClick() const { return onClick_; }
    void AddBinding(ClickBinding binding) { onClick_.push_back(std::move(binding)); }
    // Run instead of onClick by a tap while the button is on (toggled): the
    // same button starts a task and stops it.
    const std::vector<ClickBinding>& offClick() const { return offClick_; }
    void AddOffBinding(ClickBinding binding) { offClick_.push_back(std::move(binding)); }
    // Whether some binding, on or off, calls this method (scripts name buttons this way).
    bool Calls(const std::string& method) const;

    // Runs every binding of onClick, or of offClick while toggled and it has
    // any; a hidden or non-interactable button ignores the tap and returns
    // false. A binding that cannot run is a log line.
    bool Click();

    static void Describe(TypeBuilder<Button>& type);

private:
    bool interactable_ = true;
    bool toggled_ = false;
    std::string toggledText_;
    std::string untoggledText_;  // the label's text before it was switched on
    std::vector<ClickBinding> onClick_;
    std::vector<ClickBinding> offClick_;
};

}  // namespace furrow
