#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"

#include <vector>

namespace furrow {

// A button's own panel change: the menus leave moving between panels (the
// free-drive chain, opening and leaving the shop) to the buttons' bindings,
// and a binding can only call a component, so the button carries one of
// these and binds Switch.
class PanelSwitch : public Component {
    FURROW_COMPONENT(PanelSwitch)

public:
    std::vector<Ref<GameObject>> hide;
    std::vector<Ref<GameObject>> show;

    // Hides `hide` first, then shows `show`, so a panel in both ends up shown.
    void Switch();
};

}  // namespace furrow
