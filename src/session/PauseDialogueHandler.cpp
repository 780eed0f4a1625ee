/*
 * Answers the pause buttons by switching the dialog, the engine's time scale, the ads and the
 * scene. Pausing sets the time scale to 0, and each of the three ways out has to set it back to 1,
 * because the scale belongs to the engine and not to this component.
 */
#include "session/PauseDialogueHandler.h"

#include "ads/AdsManager.h"
#include "core/DirectLevelStart.h"
#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/core/MissingReference.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/scene/SceneManager.h"

namespace furrow {

void PauseDialogueHandler::PauseButtonClicked() {
    SetShown(*this, PauseDialogue, true, "PauseDialogue");
    engine().SetTimeScale(0);
    AdsManager::ShowInterstitialUnlessAdFree(engine());
}

void PauseDialogueHandler::ResumeButtonClicked() {
    // Sets full volume outright, whatever it was; PauseButtonClicked leaves the volume alone.
    engine().Service<Audio>().SetVolume(1);
    SetShown(*this, PauseDialogue, false, "PauseDialogue");
    engine().SetTimeScale(1);
}

void PauseDialogueHandler::RestartButtonClicked() {
    AdsManager::ShowInterstitialUnlessAdFree(engine());
    SetShown(*this, PauseDialogue, false, "PauseDialogue");
    // Put back before the reload, so that the scene does not begin with its time scale at 0.
    engine().SetTimeScale(1);
    ReloadCurrentScene(engine());
}

void PauseDialogueHandler::HomeButtonClicked() {
    engine().SetTimeScale(1);
    SetShown(*this, PauseDialogue, false, "PauseDialogue");
    AdsManager::ShowInterstitialUnlessAdFree(engine());
    engine().scenes().LoadScene(SceneNames::MyMenu);
}

FURROW_REGISTER(PauseDialogueHandler, [](auto& t) {
    t.Field("PauseDialogue", &PauseDialogueHandler::PauseDialogue);
    t.Method("PauseButtonClicked", &PauseDialogueHandler::PauseButtonClicked);
    t.Method("ResumeButtonClicked", &PauseDialogueHandler::ResumeButtonClicked);
    t.Method("RestartButtonClicked", &PauseDialogueHandler::RestartButtonClicked);
    t.Method("HomeButtonClicked", &PauseDialogueHandler::HomeButtonClicked);
});

}  // namespace furrow
