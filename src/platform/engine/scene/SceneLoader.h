#pragma once

#include "platform/engine/scene/SceneManager.h"

#include <optional>
#include <string>
#include <string_view>

namespace furrow {

class Engine;

// The prepare step of a scene load: reads and checks the scene (its faults
// logged, one line each), and gives the function that builds it, or nothing
// so that the current scene keeps running.
std::optional<ScenePopulate> PrepareSceneFile(Engine& engine, const std::string& path);
std::optional<ScenePopulate> PrepareSceneText(Engine& engine, std::string_view text, const std::string& file);

}  // namespace furrow
