#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Routine.h"

namespace furrow {

class Engine;

// Game-wide helper of a scene: resets the time scale when it appears. The most
// recent one is `Instance`; it is not kept across scene loads.
class _GameManager : public Component {
    FURROW_COMPONENT(_GameManager)

public:
    static _GameManager* Instance(Engine& engine);

    // Names of the tutorial flag and the remove-ads product; the game stores
    // nothing under them.
    static constexpr const char* Tutorial_key_Prefs = "Tutorial_Shown";
    static constexpr const char* _RemoveAdPrefs = "RemoveAds";
    static constexpr const char* RemoveAds_IAP_Key = "furrow.removeads";

    void Awake() override;

    // A routine for the caller to start: waits `delay` seconds of game time,
    // then activates `object` (if it still exists).
    static Routine Timer_To_Activate_Object(float delay, Ref<GameObject> object);
};

}  // namespace furrow
