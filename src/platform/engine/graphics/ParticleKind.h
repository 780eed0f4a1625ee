#pragma once

#include <cstddef>

namespace furrow {

// The kinds of particle the window draws, each in one draw call.
enum class ParticleKind { Dust, Soil, Spray, Chaff, Exhaust, Sparkle };
inline constexpr std::size_t kParticleKinds = 6;

}  // namespace furrow
