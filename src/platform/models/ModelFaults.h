#pragma once

#include <string>
#include <vector>

namespace furrow {

class Engine;

// What a player would see go wrong with the models of the objects now in
// the engine, inactive ones included: a model that does not load (drawn as
// a placeholder), and a node that the game moves (a wheel, a steering hub,
// a node driven by another object, a spinning one) but the model lacks. One
// line a fault, naming the object.
std::vector<std::string> ModelFaults(Engine& engine);

}  // namespace furrow
