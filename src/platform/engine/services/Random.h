#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <optional>

namespace furrow {

class Engine;
class Settings;

// A seedable stream of random numbers (PCG32). The same seed always replays
// the same sequence no matter what else draws numbers.
//
// The run's own stream is the Engine service (engine.Service<Random>()),
// seeded from the setting "seed" (the command line's --seed) or 1, so a
// scenario replays the same draws. Parts of the game that need a stream of
// their own keep their own Random.
class Random {
public:
    explicit Random(std::uint64_t seed = 1);
    explicit Random(Engine& engine);

    void Seed(std::uint64_t seed);
    // The setting "seed" (any whole number from 0 to 2^64 - 1), 1 when unset;
    // nothing when it holds something else.
    static std::optional<std::uint64_t> SeedSetting(const Settings& settings);

    // In [0, 1], both ends included.
    float value();
    // In [min, max], both ends included.
    float Range(float min, float max);
    // In [min, maxExclusive); min itself when the range is empty.
    int Range(int min, int maxExclusive);

    // Uniformly distributed over the area, length at most 1.
    Vector2 insideUnitCircle();
    // Uniformly distributed over the volume, length at most 1.
    Vector3 insideUnitSphere();
    // Uniformly distributed over the surface, length 1.
    Vector3 onUnitSphere();

private:
    std::uint32_t NextUint();

    std::uint64_t state_ = 0;
};

}  // namespace furrow
