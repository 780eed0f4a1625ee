#pragma once

#include "platform/engine/Engine.h"
#include "platform/sdk/Analytics.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace furrow::test {

// How many times this run sent the game's usual event shape: a name, a
// parameter of the same name, and a value.
inline std::size_t SentEvents(Engine& engine, const std::string& name, const std::string& value) {
    const auto& sent = engine.Service<Analytics>().sent();
    return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), AnalyticsEvent{name, name, value}));
}

}  // namespace furrow::test
