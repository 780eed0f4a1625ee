#include "platform/render/ParticleField.h"

#include "platform/engine/Engine.h"
#include "platform/engine/graphics/ParticleBursts.h"
#include "platform/engine/graphics/ParticleEmitter.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/vehicles/CarController.h"

#include <algorithm>
#include <cmath>

namespace furrow {

namespace {

constexpr std::array<ParticleStyle, kParticleKinds> kStyles = {{
    // Dust: a pale cloud that swells and hangs.
    {{0.74f, 0.64f, 0.48f, 0.5f}, 1.8f, 0.6f, 1.1f, -0.15f, 1.6f, 0.5f, 0.7f, false},
    // Soil: dark clods thrown up that fall back.
    {{0.36f, 0.25f, 0.15f, 0.95f}, 0.9f, 0.2f, 0, 9.0f, 0.6f, 3.0f, 1.4f, false},
    // Spray: a fine mist that spreads and drifts down.
    {{0.86f, 0.92f, 0.96f, 0.35f}, 1.3f, 0.4f, 0.7f, 0.4f, 2.2f, 0.2f, 0.6f, false},
    // Chaff: light bits blown up and fluttering down.
    {{0.88f, 0.78f, 0.42f, 0.9f}, 1.5f, 0.14f, 0, 2.4f, 1.2f, 2.6f, 1.8f, false},
    // Exhaust: grey puffs that rise and swell.
    {{0.36f, 0.36f, 0.38f, 0.32f}, 1.2f, 0.2f, 0.55f, -1.0f, 1.0f, 0.8f, 0.2f, false},
    // Sparkle: gold glints that pop up and fall.
    {{1.0f, 0.86f, 0.25f, 1.0f}, 0.8f, 0.24f, -0.15f, 2.0f, 0.5f, 2.8f, 1.1f, true},
}};

// Bursts in a frame at most, so a field met all at once does not flood the pool.
constexpr std::size_t kBurstsAFrame = 32;

float Between(std::minstd_rand& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

bool OverBareGround(const std::vector<GroundPatch>& ground, const Vector3& at) {
    // The highest patch under the point is the one the wheel is on.
    const GroundPatch* top = nullptr;
    for (const GroundPatch& patch : ground) {
        if (std::abs(at.x - patch.centre.x) > patch.halfWidth || std::abs(at.z - patch.centre.z) > patch.halfLength ||
            patch.centre.y > at.y + 0.5f)
            continue;
        if (!top || patch.centre.y > top->centre.y) top = &patch;
    }
    return top && top->bare;
}

}  // namespace

bool GroundPatch::IsBare(const Color& color) { return color.r > color.b * 1.2f && color.r >= color.g * 0.9f; }

const ParticleStyle& ParticleField::StyleOf(ParticleKind kind) { return kStyles[std::size_t(kind)]; }

void ParticleField::Emit(ParticleKind kind, const Vector3& at, const Vector3& velocity, int count, float sizeScale) {
    const ParticleStyle& style = StyleOf(kind);
    std::vector<Particle>& pool = pools_[std::size_t(kind)];
    for (int i = 0; i < count && int(pool.size()) < capacity_; ++i) {
        const Vector3 jitter{Between(random_, -1, 1), Between(random_, 0, 1), Between(random_, -1, 1)};
        pool.push_back({at, velocity + jitter * style.spread + Vector3{0, style.rise, 0}, 0,
                        style.life * Between(random_, 0.75f, 1.25f), style.size * sizeScale, style.growth * sizeScale});
    }
}

bool ParticleField::Live() const {
    return std::any_of(pools_.begin(), pools_.end(), [](const auto& pool) { return !pool.empty(); });
}

void ParticleField::Step(float seconds) {
    if (seconds <= 0) return;
    for (std::size_t kind = 0; kind < kParticleKinds; ++kind) {
        const ParticleStyle& style = kStyles[kind];
        const float keep = std::max(0.0f, 1 - style.drag * seconds);
        std::vector<Particle>& pool = pools_[kind];
        for (Particle& p : pool) {
            p.age += seconds;
            p.velocity = p.velocity * keep + Vector3{0, -style.gravity * seconds, 0};
            p.position = p.position + p.velocity * seconds;
            p.size = std::max(0.02f, p.size + p.growth * seconds);
        }
        std::erase_if(pool, [](const Particle& p) { return p.age >= p.life; });
    }
}

void ParticleField::Update(Engine& engine, const std::vector<const ParticleEmitter*>& emitters,
                           const std::vector<GroundPatch>& ground, float seconds) {
    ++frame_;
    std::vector<ParticleBursts::Burst> bursts = engine.Service<ParticleBursts>().Take();
    if (bursts.size() > kBurstsAFrame) bursts.erase(bursts.begin(), bursts.end() - std::ptrdiff_t(kBurstsAFrame));
    for (const ParticleBursts::Burst& burst : bursts) Emit(burst.kind, burst.position, {}, burst.count);

    for (const ParticleEmitter* emitter : emitters) {
        const Vector3 at = emitter->transform().position();
        auto [entry, fresh] = emitters_.try_emplace(emitter->id(), EmitterState{at});
        EmitterState& state = entry->second;
        const Vector3 moved = at - state.lastPosition;
        state.lastPosition = at;
        state.seenFrame = frame_;
        // An emitter seen anew (a machine shown again) starts from rest.
        if (fresh || seconds <= 0) continue;
        const float kmh = moved.magnitude() / seconds * 3.6f;
        float share = std::clamp(kmh / std::max(emitter->fullSpeed(), 0.1f), 0.0f, 1.0f);
        float size = 1;
        if (emitter->kind() == ParticleKind::Exhaust) {
            const CarController* car = emitter->gameObject().GetComponentInParent<CarController>();
            const float throttle = car ? std::clamp(car->throttleInput(), 0.0f, 1.0f) : 0;
            share = 0.25f + 0.75f * throttle;
            size = 1 + 1.5f * throttle;
        } else if (emitter->kind() == ParticleKind::Dust && !OverBareGround(ground, at)) {
            share = 0;
        }
        state.carry += emitter->rate() * share * seconds;
        const int count = int(state.carry);
        state.carry -= float(count);
        // Left behind as the machine moves on: the particles start at its pace, slowed.
        if (count > 0) Emit(emitter->kind(), at, moved / seconds * 0.3f, count, size);
    }
    std::erase_if(emitters_, [&](const auto& entry) { return entry.second.seenFrame != frame_; });
    Step(seconds);
}

}  // namespace furrow
