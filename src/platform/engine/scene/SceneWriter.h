#pragma once

#include "platform/engine/scene/SceneDescription.h"

#include <nlohmann/json.hpp>

namespace furrow {

// Writes descriptions back in the file format SceneReader reads; what the
// description leaves out (defaults) is not written.
class SceneWriter {
public:
    static nlohmann::json Write(const SceneDescription& scene);
    static nlohmann::json Write(const PrefabDescription& prefab);
};

}  // namespace furrow
