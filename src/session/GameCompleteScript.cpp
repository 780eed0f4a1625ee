/*
 * Reports the player's arrival at the finish to the level session, which does the paying and the
 * saving of progress. Start arms the trigger and the first tagged collider disarms it. The buttons
 * lead back to the menu scene, and the bus unlock works on flags held in an engine service instead
 * of in this object.
 */
#include "session/GameCompleteScript.h"

#include "ads/AdsManager.h"
#include "core/MenuReturn.h"
#include "core/PrefKeys.h"
#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/prefs/PreferenceStore.h"
#include "session/BusUnlocks.h"
#include "session/GamePlayHandlerNew.h"
#include "session/SessionTags.h"

namespace furrow {

namespace {
// This trigger's vehicle-unlock flags, apart from the session's.
struct FinishLineBusUnlocks : BusUnlockFlags {};
}  // namespace

void GameCompleteScript::Start() {
    iscomp = true;
    // Kept from the start because the session's ShowGameComplete moves the stored level on: after
    // finishing level 3 the preference says 4, while UnlockBus here still works with 3.
    currentLevel = engine().prefs().GetInt(PrefKeys::CurrentLevel, 1);
}

void GameCompleteScript::OnTriggerEnter(Collider& other) {
    if (!iscomp || !other.gameObject().CompareTag(SessionTags::Player)) return;
    // Disarmed before the session is called, so further colliders of the same vehicle do nothing.
    // This holds even when there is no session to complete.
    iscomp = false;
    if (GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine())) session->ShowGameComplete();
    else log().Info("GameCompleteScript: no level session to complete");
}

void GameCompleteScript::NextButtonClicked() {
    // Set ahead of the load so that it is in place when the menu scene starts; the home button
    // leaves it untouched.
    engine().Service<MenuReturn>().comingFromNextScreen = true;
    engine().scenes().LoadScene(SceneNames::MyMenu);
}

// The facade keeps an ad-free player free of this one.
void GameCompleteScript::HomeButtonClicked() {
    engine().scenes().LoadScene(SceneNames::MyMenu);
    AdsManager::ShowInterstitial(engine());
}

void GameCompleteScript::UnlockBus() {
    UnlockBusForLevel(engine(), engine().Service<FinishLineBusUnlocks>(), currentLevel);
}

FURROW_REGISTER(GameCompleteScript, [](auto& t) {
    t.Field("iscomp", &GameCompleteScript::iscomp);
    t.Field("currentLevel", &GameCompleteScript::currentLevel);
    // Read-only and taken from the shared service, so each finish line in the run reports the same
    // three values.
    t.ReadOnly("isBus2Unlocked",
               [](const GameCompleteScript& s) { return s.engine().Service<FinishLineBusUnlocks>().isBus2Unlocked; });
    t.ReadOnly("isBus3Unlocked",
               [](const GameCompleteScript& s) { return s.engine().Service<FinishLineBusUnlocks>().isBus3Unlocked; });
    t.ReadOnly("isBus4Unlocked",
               [](const GameCompleteScript& s) { return s.engine().Service<FinishLineBusUnlocks>().isBus4Unlocked; });
    t.Method("NextButtonClicked", &GameCompleteScript::NextButtonClicked);
    t.Method("HomeButtonClicked", &GameCompleteScript::HomeButtonClicked);
    t.Method("UnlockBus", &GameCompleteScript::UnlockBus);
});

}  // namespace furrow
