#include "menus/ShownAlongside.h"

#include "platform/engine/core/MissingReference.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void ShownAlongside::OnEnable() { SetShown(*this, target, true, "target"); }

void ShownAlongside::OnDisable() {
    // A scene being unloaded takes the target with it; nothing to hide then.
    if (target) target->SetActive(false);
}

FURROW_REGISTER(ShownAlongside, [](auto& t) { t.Field("target", &ShownAlongside::target); });

}  // namespace furrow
