#pragma once

#include "platform/text/ExpectedFwd.h"

#include <string>

namespace furrow {

class Engine;

// Reads DATA/scenes/build.json, {"scenes": ["Boot", "MainMenu", ...]} in build
// order, and registers each scene NAME (the file DATA/scenes/NAME.json, read
// and checked when it is loaded) with engine.scenes(). The prefabs of
// DATA/prefabs go into the engine's PrefabLibrary. Fails when the build list
// cannot be used; the scenes registered before stay.
Expected<> LoadBuildList(Engine& engine, const std::string& dataDir);

// DATA/scenes/NAME.json: the file of a scene of the build list.
std::string SceneFilePath(const std::string& dataDir, const std::string& name);

}  // namespace furrow
