#pragma once

#include "platform/engine/core/ObjectId.h"
#include "platform/engine/graphics/ParticleKind.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

#include <array>
#include <random>
#include <unordered_map>
#include <vector>

namespace furrow {

class Engine;
class ParticleEmitter;

// How a kind of particle looks and moves.
struct ParticleStyle {
    Color color;    // as authored; alpha at birth
    float life;     // seconds
    float size;     // metres across at birth
    float growth;   // metres a second
    float gravity;  // metres a second squared, down (negative rises)
    float drag;     // share of speed lost a second
    float rise;     // metres a second up at birth
    float spread;   // metres a second at random at birth
    bool glows;     // not darkened at night
};

// A flat patch of ground a dust emitter may be over; bare ground (dirt, soil,
// sand: warm colours) raises dust, grass and asphalt do not.
struct GroundPatch {
    Vector3 centre;
    float halfWidth, halfLength;  // along x and z
    bool bare;

    static bool IsBare(const Color& color);
};

// The live particles of every kind: born from the scene's emitters and the
// game's bursts, aged and moved each frame, at most a capacity a kind (new
// ones are dropped while a kind is full).
class ParticleField {
public:
    struct Particle {
        Vector3 position, velocity;
        float age, life, size, growth;
    };

    static const ParticleStyle& StyleOf(ParticleKind kind);

    void SetCapacity(int perKind) { capacity_ = perKind; }
    void Emit(ParticleKind kind, const Vector3& at, const Vector3& velocity, int count, float sizeScale = 1);
    // Ages and moves every particle, dropping those past their life.
    void Step(float seconds);
    // The emitters shown (SceneParts; dust over `ground`) and the engine's
    // queued bursts, for a frame of `seconds` of game time; then Step. Paused
    // time adds nothing.
    void Update(Engine& engine, const std::vector<const ParticleEmitter*>& emitters,
                const std::vector<GroundPatch>& ground, float seconds);
    const std::vector<Particle>& Of(ParticleKind kind) const { return pools_[std::size_t(kind)]; }
    // Whether any particle is alive (and so moves from frame to frame).
    bool Live() const;

private:
    struct EmitterState {
        Vector3 lastPosition;
        float carry = 0;  // a part of a particle still owed
        int seenFrame = 0;
    };

    std::array<std::vector<Particle>, kParticleKinds> pools_{};
    std::unordered_map<ObjectId, EmitterState> emitters_;
    int capacity_ = 160;
    int frame_ = 0;
    std::minstd_rand random_{7};
};

}  // namespace furrow
