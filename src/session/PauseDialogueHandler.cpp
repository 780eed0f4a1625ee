#include "session/PauseDialogueHandler.h"

#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/scene/SceneManager.h"
#include "session/DialogActions.h"

namespace furrow {

void PauseDialogueHandler::PauseButtonClicked() {
    SetActive(PauseDialogue, true);
    engine().SetTimeScale(0);
    ShowInterstitialUnlessAdFree(engine());
}

void PauseDialogueHandler::ResumeButtonClicked() {
    engine().Service<Audio>().SetVolume(1);
    SetActive(PauseDialogue, false);
    engine().SetTimeScale(1);
}

void PauseDialogueHandler::RestartButtonClicked() {
    ShowInterstitialUnlessAdFree(engine());
    SetActive(PauseDialogue, false);
    engine().SetTimeScale(1);
    ReloadCurrentScene(engine());
}

void PauseDialogueHandler::HomeButtonClicked() {
    engine().SetTimeScale(1);
    SetActive(PauseDialogue, false);
    ShowInterstitialUnlessAdFree(engine());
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
