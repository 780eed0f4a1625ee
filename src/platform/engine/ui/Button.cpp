/*
 * Keeps a button's on state and runs the click bindings that match it. SetToggled swaps the
 * label's text with the state; Click picks a binding list by that state but does not change it,
 * which is left to what the bindings call.
 */
#include "platform/engine/ui/Button.h"

#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/ui/Text.h"
#include "platform/text/Expected.h"

#include <algorithm>

namespace furrow {

// Looks in both lists, whatever the current state.
bool Button::Calls(const std::string& method) const {
    const auto calls = [&](const ClickBinding& b) { return b.method == method; };
    return std::any_of(onClick_.begin(), onClick_.end(), calls) ||
           std::any_of(offClick_.begin(), offClick_.end(), calls);
}

void Button::SetToggled(bool toggled) {
    // Setting the same state again must stop here: a second switch-on would save toggledText as
    // the text to restore.
    if (toggled == toggled_) return;
    toggled_ = toggled;
    Text* label = toggledText_.empty() ? nullptr : gameObject().GetComponent<Text>();
    if (label == nullptr) return;
    if (toggled) {
        untoggledText_ = label->text();
        label->SetText(toggledText_);
    } else {
        label->SetText(untoggledText_);
    }
}

bool Button::Click() {
    if (!clickable()) return false;
    // A binding may change this button's bindings: run the ones it had when tapped.
    const std::vector<ClickBinding> bindings = toggled_ && !offClick_.empty() ? offClick_ : onClick_;
    // A binding that fails is logged and the rest still run; the tap counts as taken even then.
    for (const ClickBinding& binding : bindings) {
        if (const Expected<> invoked = binding.Invoke(); !invoked)
            log().Warning("Button " + gameObject().name() + ": " + invoked.error() + "; skipped");
    }
    return true;
}

void Button::Describe(TypeBuilder<Button>& type) {
    type.Property("interactable", &Button::interactable, &Button::SetInteractable);
    type.Property("toggled", &Button::toggled, &Button::SetToggled);
    type.Field("toggledText", &Button::toggledText_);
    type.Field("onClick", &Button::onClick_);
    type.Field("offClick", &Button::offClick_);
}

FURROW_REGISTER(Button, &Button::Describe);

}  // namespace furrow
