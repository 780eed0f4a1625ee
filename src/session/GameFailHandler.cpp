/*
 * Passes the player's entry into the volume on to the session's GameOverAD, once per arming by
 * Start, and serves the two buttons that leave or replay the level.
 */
#include "session/GameFailHandler.h"

#include "ads/AdsManager.h"
#include "core/DirectLevelStart.h"
#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/scene/SceneManager.h"
#include "session/GamePlayHandlerNew.h"
#include "session/SessionTags.h"

namespace furrow {

void GameFailHandler::OnTriggerEnter(Collider& other) {
    if (!isFail || !other.gameObject().CompareTag(SessionTags::Player)) return;
    // Cleared even if the session ignores the call because the level has already ended.
    isFail = false;
    if (GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine())) session->GameOverAD();
    else log().Info("GameFailHandler: no level session to fail");
}

void GameFailHandler::HomeButtonClicked() {
    engine().scenes().LoadScene(SceneNames::MyMenu);
    AdsManager::ShowInterstitialUnlessAdFree(engine());
}

// The ad is requested before the reload here, while the home button asks for the scene first.
void GameFailHandler::RestartButtonClicked() {
    AdsManager::ShowInterstitialUnlessAdFree(engine());
    ReloadCurrentScene(engine());
}

FURROW_REGISTER(GameFailHandler, [](auto& t) {
    t.Field("isFail", &GameFailHandler::isFail);
    t.Method("HomeButtonClicked", &GameFailHandler::HomeButtonClicked);
    t.Method("RestartButtonClicked", &GameFailHandler::RestartButtonClicked);
});

}  // namespace furrow
