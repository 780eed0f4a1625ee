/*
 * Moves between menu panels from a button binding: one call hides a list of scene objects and
 * shows another, and an unset entry does not stop the rest.
 */
#include "menus/PanelSwitch.h"

#include "platform/engine/core/MissingReference.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void PanelSwitch::Switch() {
    for (const Ref<GameObject>& panel : hide) SetShown(*this, panel, false, "hide");
    for (const Ref<GameObject>& panel : show) SetShown(*this, panel, true, "show");
}

FURROW_REGISTER(PanelSwitch, [](auto& t) {
    t.Field("hide", &PanelSwitch::hide);
    t.Field("show", &PanelSwitch::show);
    t.Method("Switch", &PanelSwitch::Switch);
});

}  // namespace furrow
