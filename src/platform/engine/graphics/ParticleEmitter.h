#pragma once

#include "platform/engine/graphics/ParticleKind.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

template <class T>
class TypeBuilder;

// Puts out particles at its object while the object is active: dust in
// proportion to the speed it moves at over bare ground (not grass, not
// asphalt), exhaust puffs that grow with the throttle of the car controller
// it sits under, the other kinds in proportion to speed. `rate` is particles
// a second at full speed or throttle. Only the window draws them.
class ParticleEmitter : public Component {
    FURROW_COMPONENT(ParticleEmitter)
public:
    ParticleKind kind() const { return kind_; }
    float rate() const { return rate_; }
    // km/h at which the rate is reached.
    float fullSpeed() const { return fullSpeed_; }

    static void Describe(TypeBuilder<ParticleEmitter>& type);

private:
    ParticleKind kind_ = ParticleKind::Dust;
    float rate_ = 20;
    float fullSpeed_ = 20;
};

}  // namespace furrow
