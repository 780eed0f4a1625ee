/*
 * Joins level and word into one string and logs it as both event name and parameter, with the word
 * alone as the value.
 */
#include "session/LevelEvents.h"

#include "platform/engine/Engine.h"
#include "platform/sdk/Analytics.h"

namespace furrow {

namespace {
std::string LevelEventName(int level, const std::string& what) { return "level " + std::to_string(level) + what; }
}  // namespace

void SendLevelEvent(Engine& engine, int level, const std::string& what) {
    const std::string name = LevelEventName(level, what);
    engine.Service<Analytics>().LogEvent(name, name, what);
}

}  // namespace furrow
