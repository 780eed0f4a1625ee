#pragma once

#include <string>

namespace furrow {

class Engine;

// The analytics event of a level's start or completion: name and parameter
// "level 3started" (no blank before the last word), value "started".
void SendLevelEvent(Engine& engine, int level, const std::string& what);

}  // namespace furrow
