/*
 * Puts game time back to normal speed when the component wakes, and makes the latest one to wake
 * the shared instance.
 */
#include "core/_GameManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/core/InstanceSlot.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

_GameManager* _GameManager::Instance(Engine& engine) { return InstanceOf<_GameManager>(engine); }

void _GameManager::Awake() {
    engine().SetTimeScale(1);
    // The slot is overwritten without a check, so of two managers the one that wakes last is
    // found.
    engine().Service<InstanceSlot<_GameManager>>().instance = this;
}

Routine _GameManager::Timer_To_Activate_Object(float delay, Ref<GameObject> object) {
    co_await WaitForSeconds(delay);
    // The reference is resolved after the wait, since the object may be destroyed meanwhile.
    if (GameObject* target = object.get()) target->SetActive(true);
}

FURROW_REGISTER(_GameManager, [](auto& t) {
    t.ReadOnly("Instance", [](const _GameManager& g) { return Ref<_GameManager>(_GameManager::Instance(g.engine())); });
    t.Constant("Tutorial_key_Prefs", _GameManager::Tutorial_key_Prefs);
    t.Constant("_RemoveAdPrefs", _GameManager::_RemoveAdPrefs);
    t.Constant("RemoveAds_IAP_Key", _GameManager::RemoveAds_IAP_Key);
});

}  // namespace furrow
