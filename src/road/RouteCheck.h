#pragma once

#include <string>

namespace furrow {

class Engine;

// What keeps the road scene's loaded route from being driven to its end: no
// destination, a vehicle that starts on no lane, or a destination that lies
// beside no lane ahead of the start. Empty when the route can be driven.
std::string RouteProblem(Engine& engine);

}  // namespace furrow
