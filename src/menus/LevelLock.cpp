/*
 * Sets whether a level button can be pressed by comparing the stored "CurrentLevel" with its
 * requirement; a level stored while the button stays enabled shows only after it is switched off
 * and on.
 */
#include "menus/LevelLock.h"

#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/ui/Button.h"
#include "platform/prefs/PreferenceStore.h"

#include <string>

namespace furrow {

void LevelLock::OnEnable() {
    // Read without a default here: a fresh profile is at level 0.
    const int level = engine().prefs().GetInt(PrefKeys::CurrentLevel);
    log().Info(std::to_string(level));
    Button* button = gameObject().GetComponent<Button>();
    if (button == nullptr) {
        log().Warning("LevelLock on " + gameObject().name() + ": no button to lock");
        return;
    }
    // Requirement 3 is met at level 3, not at 2.
    button->SetInteractable(level >= levelRequirement);
}

FURROW_REGISTER(LevelLock, [](auto& t) { t.Field("levelRequirement", &LevelLock::levelRequirement); });

}  // namespace furrow
