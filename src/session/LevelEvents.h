#pragma once

#include <string>

namespace furrow {

class Engine;

// The analytics event of a level's start or completion: name and parameter
// "level 3started" (no blank before the last word), value "started".
std::string LevelEventName(int level, const std::string& what);
void SendLevelEvent(Engine& engine, int level, const std::string& what);

} // namespace furrow
