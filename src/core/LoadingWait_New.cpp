/*
 * Runs a timed loading screen on two tracks that share only WaitTime: the StartGame coroutine
 * waits and then moves on, while Update fills the bar frame by frame. Start clears a leftover
 * pause before either begins. Moving on means a scene load whose outcome is checked, or a swap of
 * two objects within this scene.
 */
#include "core/LoadingWait_New.h"

#include "platform/engine/Engine.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/services/Application.h"
#include "platform/engine/services/QualitySettings.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace furrow {

namespace {
constexpr int kAntiAliasingSamples = 2;
constexpr int kLowQuality = 0, kMediumQuality = 1, kHighQuality = 2;
}  // namespace

void LoadingWait_New::Start() {
    // The bar adds up deltaTime, so a time scale left at 0 by a pause would hold it still.
    engine().SetTimeScale(1);
    engine().Service<Audio>().SetPaused(false);
    StartCoroutine("StartGame", StartGame());
}

void LoadingWait_New::Update() {
    Image* bar = fillImage.get();
    // With WaitTime 4 and a frame of 0.02 s the bar gains 0.005, so 200 frames fill it; the test
    // on WaitTime keeps the division off zero.
    if (bar == nullptr || WaitTime <= 0) return;
    // Full when the wait ends.
    bar->SetFillAmount(bar->fillAmount() + time().deltaTime / WaitTime);
}

Routine LoadingWait_New::StartGame() {
    SetQualitySettingByDefault();
    if (WaitTime > 0) co_await WaitForSeconds(WaitTime);
    else if (Image* bar = fillImage.get()) bar->SetFillAmount(1);  // nothing to wait for
    if (moveScene) {
        engine().scenes().LoadScene(NextScene);
        // A scene that loads replaces this screen (and this routine) at the end of the frame.
        if (engine().scenes().loadPending()) co_await NextFrame();
        // Another scene still being active here means the load was refused or failed, since a
        // successful one ends this routine.
        if (engine().scenes().activeScene().buildIndex != NextScene) CouldNotContinue();
        co_return;
    }
    gameObject().SetActive(false);
    if (GameObject* next = nextGameobject.get()) next->SetActive(true);
}

// The load was refused or failed (the scene manager has logged why): the
// screen says so instead of showing a full bar forever.
void LoadingWait_New::CouldNotContinue() {
    engine().log().Error("LoadingWait_New: the game could not continue: scene " + std::to_string(NextScene) +
                         " did not load");
    if (Text* label = gameObject().GetComponentInChildren<Text>()) label->SetText(kCouldNotContinue);
}

void LoadingWait_New::SetQualitySettingByDefault() {
    const Application& device = engine().Service<Application>();
    QualitySettings& quality = engine().Service<QualitySettings>();
    // 4095 MB gives low, 4096 medium and 6144 high; low leaves the anti-aliasing setting as it
    // was.
    if (device.systemMemorySize() > kMediumQualityAboveMB) {
        quality.SetAntiAliasing(kAntiAliasingSamples);
        quality.SetQualityLevel(device.systemMemorySize() > kHighQualityAboveMB ? kHighQuality : kMediumQuality);
    } else {
        quality.SetQualityLevel(kLowQuality);
    }
}

FURROW_REGISTER(LoadingWait_New, [](auto& t) {
    t.Field("WaitTime", &LoadingWait_New::WaitTime);
    t.Field("fillImage", &LoadingWait_New::fillImage);
    t.Field("nextGameobject", &LoadingWait_New::nextGameobject);
    t.Field("NextScene", &LoadingWait_New::NextScene);
    t.Field("moveScene", &LoadingWait_New::moveScene);
    t.Method("SetQualitySettingByDefault", &LoadingWait_New::SetQualitySettingByDefault);
});

}  // namespace furrow
