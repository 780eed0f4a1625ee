#include "session/DialogActions.h"

#include "ads/AdsManager.h"
#include "core/DirectLevelStart.h"
#include "core/PlayerLevelFile.h"
#include "core/PrefKeys.h"
#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/prefs/PreferenceStore.h"

namespace furrow {

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.get()) o->SetActive(active);
}

void ShowInterstitialUnlessAdFree(Engine& engine) {
    if (engine.prefs().GetInt(PrefKeys::No_Ads, 0) == 0) AdsManager::ShowInterstitial(engine);
}

// A completed level has already moved "CurrentLevel" on, and that level may
// live in the other farm scene: reloading the scene as it is would open an
// empty level root. A player's own level stays where it is.
void ReloadCurrentScene(Engine& engine) {
    SceneManager& scenes = engine.scenes();
    const std::string& name = scenes.activeScene().name;
    const int level = engine.prefs().GetInt(PrefKeys::CurrentLevel, 1);
    if ((name == SceneNames::GamePlay_City || name == SceneNames::GamePlay_Desert) && level != PlayerLevelFile::kLevel)
        scenes.LoadScene(FarmSceneOfLevel(level));
    else
        scenes.LoadScene(scenes.activeScene().buildIndex);
}

}  // namespace furrow
