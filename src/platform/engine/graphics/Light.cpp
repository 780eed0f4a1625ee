/*
 * Exposes Light's private fields to reflection under fixed names, with the two kinds spelled
 * "Point" and "Spot"; being a static member lets Describe name the private fields.
 */
#include "platform/engine/graphics/Light.h"

#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("kind", &Light::kind_);
    type.Field("color", &Light::color_);
    type.Field("intensity", &Light::intensity_);
    type.Field("range", &Light::range_);
    type.Field("spotAngle", &Light::spotAngle_);
}

FURROW_REGISTER_ENUM(Light::Kind, {"Point", Light::Kind::Point}, {"Spot", Light::Kind::Spot});
FURROW_REGISTER(Light, &Light::Describe);

}  // namespace furrow
