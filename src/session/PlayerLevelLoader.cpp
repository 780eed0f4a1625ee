/*
 * Builds a level from a player's file under this object and ties it into the running session.
 * Awake takes the name from the preferences, turns it into a path, reads the file and builds its
 * scene; then it fills references the file left unset and moves the level's missions under the
 * session's root. A missing path or an unreadable file is logged and ends Awake before anything is
 * built.
 */
#include "session/PlayerLevelLoader.h"

#include "core/PlayerLevelFile.h"
#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/scene/PrefabLibrary.h"
#include "platform/engine/scene/SceneBuilder.h"
#include "platform/engine/settings/Settings.h"
#include "platform/engine/ui/Text.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/text/Expected.h"
#include "session/FuelSystem.h"
#include "session/GamePlayHandlerNew.h"
#include "session/LevelSetup.h"
#include "session/MissionStep.h"

#include <filesystem>

namespace furrow {

std::string PlayerLevelLoader::PathOf(Engine& engine, const std::string& name) {
    const std::string folder = engine.Service<Settings>().GetString(PlayerLevelFile::kFolderSetting);
    // A name that fails the check does not become part of a path. Folder levels and name hill give
    // hill.json inside levels.
    if (folder.empty() || !PlayerLevelFile::CheckName(name)) return {};
    return (std::filesystem::path(folder) / (name + ".json")).string();
}

void PlayerLevelLoader::Awake() {
    const std::string name = engine().prefs().GetString(PrefKeys::PlayerLevel);
    const std::string path = PathOf(engine(), name);
    if (path.empty()) {
        log().Warning("PlayerLevelLoader: no player's level to play (\"" + name + "\" in the levels folder \"" +
                      engine().Service<Settings>().GetString(PlayerLevelFile::kFolderSetting) + "\")");
        return;
    }
    PrefabLibrary& prefabs = engine().Service<PrefabLibrary>();
    const PlayerLevelFile::Read level = PlayerLevelFile::FromFile(path, prefabs.Lookup());
    // Relies on the reader listing at least one fault whenever it returns no scene.
    if (!level.scene) {
        log().Warning("PlayerLevelLoader: " + level.faults.front());
        return;
    }
    // Everything wakes together once it is in place, the setup's references included.
    Engine::ConstructionScope scope(engine());
    SceneBuilder(engine(), prefabs).BuildScene(*level.scene, &transform());
    GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine());
    for (LevelSetup* setup : gameObject().GetComponentsInChildren<LevelSetup>(/*includeInactive=*/true)) {
        // Only empty references are filled, so a setup's own label or tank wins. The tank is
        // handed over under the same condition by which LevelSetup::Awake uses it.
        if (!setup->objectiveText.get()) setup->objectiveText = objectiveText;
        if (!setup->fuelTank.get() && setup->startFuel >= 0) setup->fuelTank = fuelTank;
    }
    for (MissionStep* mission : gameObject().GetComponentsInChildren<MissionStep>(/*includeInactive=*/true)) {
        const auto& missions = session != nullptr ? session->Missions : std::vector<Ref<GameObject>>{};
        constexpr std::size_t index = PlayerLevelFile::kLevel;
        // The index is checked first, so a missing session, which gives an empty list, and a list
        // that is too short both end in the warning.
        if (GameObject* root = index < missions.size() ? missions[index].get() : nullptr)
            mission->transform().SetParent(&root->transform(), /*worldPositionStays=*/true);
        else log().Warning("PlayerLevelLoader: no mission root for level 0; the level's mission stays in it");
    }
    log().Info("PlayerLevelLoader: playing " + name + " (" + level.task->name + ")");
}

FURROW_REGISTER(PlayerLevelLoader, [](auto& t) {
    t.Field("objectiveText", &PlayerLevelLoader::objectiveText);
    t.Field("fuelTank", &PlayerLevelLoader::fuelTank);
});

}  // namespace furrow
