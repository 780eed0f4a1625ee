#include "session/LevelEvents.h"

#include "platform/engine/Engine.h"

namespace furrow {

namespace {
std::string LevelEventName(int level, const std::string& what) { return "level " + std::to_string(level) + what; }
} // namespace

// Until the analytics service exists the event is a log line of its exact texts.
void SendLevelEvent(Engine& engine, int level, const std::string& what) {
    const std::string name = LevelEventName(level, what);
    engine.log().Info("Analytics event \"" + name + "\" \"" + name + "\" \"" + what + "\"");
}

} // namespace furrow
