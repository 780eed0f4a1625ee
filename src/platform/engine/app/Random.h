#pragma once

#include "platform/engine/math/Random.h"

namespace furrow {

class Engine;

// The run's random numbers, seeded from the setting "seed" (the command line's
// --seed) or 1, so a scenario replays the same draws. Parts of the game that
// need a stream of their own keep their own RandomSource.
class Random : public RandomSource {
public:
    explicit Random(Engine& engine);
};

} // namespace furrow
