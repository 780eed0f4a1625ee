/*
 * Registers shape and color as getter and setter pairs rather than raw fields, so logic added to a
 * setter also covers writes made through reflection, and gives each primitive shape its name.
 */
#include "platform/engine/graphics/MeshRenderer.h"

#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Property("shape", &MeshRenderer::shape, &MeshRenderer::SetShape);
    type.Property("color", &MeshRenderer::color, &MeshRenderer::SetColor);
}

FURROW_REGISTER_ENUM(PrimitiveShape, {"Box", PrimitiveShape::Box}, {"Sphere", PrimitiveShape::Sphere},
                     {"Cylinder", PrimitiveShape::Cylinder}, {"Plane", PrimitiveShape::Plane});
FURROW_REGISTER(MeshRenderer, &MeshRenderer::Describe);

}  // namespace furrow
