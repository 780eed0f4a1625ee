/*
 * Registers the emitter's kind, rate and full speed as reflected fields, along with the names of
 * the particle kinds.
 */
#include "platform/engine/graphics/ParticleEmitter.h"

#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& type) {
    type.Field("kind", &ParticleEmitter::kind_);
    type.Field("rate", &ParticleEmitter::rate_);
    type.Field("fullSpeed", &ParticleEmitter::fullSpeed_);
}

// This list is kept by hand: a kind added to ParticleKind needs its own entry here to have a name.
FURROW_REGISTER_ENUM(ParticleKind, {"Dust", ParticleKind::Dust}, {"Soil", ParticleKind::Soil},
                     {"Spray", ParticleKind::Spray}, {"Chaff", ParticleKind::Chaff}, {"Exhaust", ParticleKind::Exhaust},
                     {"Sparkle", ParticleKind::Sparkle});
FURROW_REGISTER(ParticleEmitter, &ParticleEmitter::Describe);

}  // namespace furrow
