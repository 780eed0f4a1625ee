#include "core/DirectLevelStart.h"

#include "core/PlayerLevelFile.h"
#include "core/PrefKeys.h"
#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/text/Expected.h"

#include <string>

namespace furrow {

const char* FarmSceneOfLevel(int level) {
    return level % 2 != 0 ? SceneNames::GamePlay_City : SceneNames::GamePlay_Desert;
}

Expected<void, Faults> StartLevelDirectly(Engine& engine, int level, std::optional<int> vehicle) {
    PreferenceStore& prefs = engine.prefs();
    prefs.SetInt(PrefKeys::CurrentLevel, level);
    if (vehicle) prefs.SetInt(PrefKeys::CurrentCarNo, *vehicle);
    const char* scene = FarmSceneOfLevel(level);
    Expected<void, Faults> loaded = engine.scenes().LoadSceneNow(scene);
    if (loaded) return loaded;
    return AppendFault(loaded.faults(),
                       "Level " + std::to_string(level) + ": the scene " + scene + " could not be loaded");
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
    else scenes.LoadScene(scenes.activeScene().buildIndex);
}

}  // namespace furrow
