#include "platform/engine/graphics/MeshRenderer.h"

#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Field("shape", &MeshRenderer::shape_);
    type.Field("color", &MeshRenderer::color_);
}

FURROW_REGISTER_ENUM(PrimitiveShape, {"Box", PrimitiveShape::Box}, {"Sphere", PrimitiveShape::Sphere},
                     {"Cylinder", PrimitiveShape::Cylinder}, {"Plane", PrimitiveShape::Plane});
FURROW_REGISTER(MeshRenderer, &MeshRenderer::Describe);

}  // namespace furrow
