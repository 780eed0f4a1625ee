#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/text/Expected.h"

#include <functional>
#include <optional>
#include <string>

namespace furrow::test {

// Adds a scene built in code to the build list.
inline void AddCodeScene(
    Engine& engine, std::string name, std::function<void(Engine&)> build = [](Engine&) {}) {
    engine.scenes().AddScene(std::move(name), [build](Engine&) -> Expected<ScenePopulate, Faults> { return build; });
}

// Runs headless frames of 1/60 s for `seconds` of real time.
inline void RunSeconds(Engine& engine, double seconds) { HeadlessClock(engine).RunSeconds(seconds); }

}  // namespace furrow::test
