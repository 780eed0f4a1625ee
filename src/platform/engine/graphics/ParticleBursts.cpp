/*
 * Buffers bursts in arrival order; Take moves the whole queue out and leaves an empty one behind.
 */
#include "platform/engine/graphics/ParticleBursts.h"

#include <utility>

namespace furrow {

void ParticleBursts::Add(ParticleKind kind, const Vector3& position, int count) {
    // Checked before trimming, so an empty burst never pushes out a real one.
    if (count <= 0) return;
    if (queued_.size() >= kKept) queued_.erase(queued_.begin());
    queued_.push_back({kind, position, count});
}

std::vector<ParticleBursts::Burst> ParticleBursts::Take() { return std::exchange(queued_, {}); }

}  // namespace furrow
