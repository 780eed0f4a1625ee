#include "session/DialogActions.h"

#include "ads/AdsManager.h"
#include "core/PrefKeys.h"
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

void ReloadCurrentScene(Engine& engine) { engine.scenes().LoadScene(engine.scenes().activeScene().buildIndex); }

}  // namespace furrow
