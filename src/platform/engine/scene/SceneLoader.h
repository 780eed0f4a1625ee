#pragma once

#include "platform/engine/scene/SceneManager.h"

#include <string>
#include <string_view>

namespace furrow {

class Engine;

// The prepare step of a scene load: reads and checks the scene, and gives the
// function that builds it, or every fault found so that the current scene
// keeps running.
Expected<ScenePopulate, Faults> PrepareSceneFile(Engine& engine, const std::string& path);
Expected<ScenePopulate, Faults> PrepareSceneText(Engine& engine, std::string_view text, const std::string& file);

}  // namespace furrow
