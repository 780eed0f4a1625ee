#pragma once

#include "platform/text/ExpectedFwd.h"

#include <optional>

namespace furrow {

class Engine;

// Odd levels are played in "GamePlay_City", even ones in "GamePlay_Desert".
const char* FarmSceneOfLevel(int level);

// Opens a farm level at once, as level selection and the vehicle shop would:
// writes "CurrentLevel" (and "CurrentCarNo" when a vehicle is given), then
// loads the level's scene. Called right after the boot scene is loaded, so
// its long-lived singletons come along. The faults of the load, and a line
// naming the level, when the scene cannot be loaded.
Expected<void, Faults> StartLevelDirectly(Engine& engine, int level, std::optional<int> vehicle);

// Plays the current level again: a farm scene loads the farm scene that holds
// "CurrentLevel"; any other scene reloads itself.
void ReloadCurrentScene(Engine& engine);

}  // namespace furrow
