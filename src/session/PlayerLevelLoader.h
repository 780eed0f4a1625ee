#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

#include <string>

namespace furrow {

class Engine;
class FuelSystem;
class Text;

// On the farm scene's level-0 root: when the session shows it, builds the
// player's level named by "PlayerLevel" from the levels folder
// ("paths.levels") beneath it, so it plays like a shipped level. The file's
// mission (an object with a MissionStep) joins the session's mission of
// level 0. A level that cannot be read logs its first fault and stays empty.
class PlayerLevelLoader : public Component {
    FURROW_COMPONENT(PlayerLevelLoader)

public:
    Ref<Text> objectiveText;   // given to the level's LevelSetup
    Ref<FuelSystem> fuelTank;  // given to a LevelSetup with a start fuel

    // The file of the level named `name` in the run's levels folder; empty
    // when there is no folder or the name is not a plain one.
    static std::string PathOf(Engine& engine, const std::string& name);

    void Awake() override;
};

}  // namespace furrow
