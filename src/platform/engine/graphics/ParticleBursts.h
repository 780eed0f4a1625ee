#pragma once

#include "platform/engine/graphics/ParticleKind.h"
#include "platform/engine/math/Vector3.h"

#include <cstddef>
#include <vector>

namespace furrow {

// One per Engine: puffs of particles the game asks for at a point (soil where
// a plough turns an item over, sparkles where a task pays). The window takes
// them each frame; headless nobody does, so the queue keeps only the latest
// `kKept`.
class ParticleBursts {
public:
    struct Burst {
        ParticleKind kind;
        Vector3 position;
        int count;
    };
    static constexpr std::size_t kKept = 128;

    void Add(ParticleKind kind, const Vector3& position, int count);
    // The bursts since the last Take, oldest first.
    std::vector<Burst> Take();

private:
    std::vector<Burst> queued_;
};

}  // namespace furrow
