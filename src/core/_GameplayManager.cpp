/*
 * Decides which level number a gameplay scene starts with. Waking claims the instance slot;
 * starting then reads the number through the profile's key.
 */
#include "core/_GameplayManager.h"

#include "core/_DataManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/core/InstanceSlot.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/prefs/PreferenceStore.h"

namespace furrow {

_GameplayManager* _GameplayManager::Instance(Engine& engine) { return InstanceOf<_GameplayManager>(engine); }

void _GameplayManager::Awake() { engine().Service<InstanceSlot<_GameplayManager>>().instance = this; }

void _GameplayManager::Start() {
    // In debug mode the level set in the scene stands, and the profile is not consulted.
    if (Debug_Mode) return;
    log().Info("This is not a debug mode");
    const _DataManager* profile = _DataManager::Instance(engine());
    if (profile == nullptr) {
        log().Info("_GameplayManager: no profile (the boot scene did not run); selectLevel stays " +
                   std::to_string(selectLevel));
        return;
    }
    // The profile lends only the name of its key; the value is read straight from the store, and a
    // missing key gives level 0.
    selectLevel = engine().prefs().GetInt(profile->_currentLevelNoPrefKey, 0);
}

FURROW_REGISTER(_GameplayManager, [](auto& t) {
    t.ReadOnly("Instance",
               [](const _GameplayManager& g) { return Ref<_GameplayManager>(_GameplayManager::Instance(g.engine())); });
    t.Field("Debug_Mode", &_GameplayManager::Debug_Mode);
    t.Field("selectLevel", &_GameplayManager::selectLevel);
    t.Field("SelectedController", &_GameplayManager::SelectedController);
});

}  // namespace furrow
