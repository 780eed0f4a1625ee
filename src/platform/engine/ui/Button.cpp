#include "platform/engine/ui/Button.h"

#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"

#include <algorithm>

namespace furrow {

bool Button::Calls(const std::string& method) const {
    return std::any_of(onClick_.begin(), onClick_.end(), [&](const ClickBinding& b) { return b.method == method; });
}

bool Button::Click() {
    if (!clickable()) return false;
    // A binding may change this button's bindings: run the ones it had when tapped.
    const std::vector<ClickBinding> bindings = onClick_;
    for (const ClickBinding& binding : bindings) {
        if (const Expected<> invoked = binding.Invoke(); !invoked)
            log().Warning("Button " + gameObject().name() + ": " + invoked.error() + "; skipped");
    }
    return true;
}

void Button::Describe(TypeBuilder<Button>& type) {
    type.Field("interactable", &Button::interactable_);
    type.Field("toggled", &Button::toggled_);
    type.Field("onClick", &Button::onClick_);
}

FURROW_REGISTER(Button, &Button::Describe);

}  // namespace furrow
