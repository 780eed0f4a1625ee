/*
 * Sets a MeshRenderer's fields by name and from text, as scene data does, and reads them back
 * through its getters. The type comes from TypeRegistry, so the test also covers its registration
 * under that name.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/reflection/FieldValue.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/text/Expected.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

// Scene files name the shape; a name that is no shape is refused and the
// renderer keeps what it had.
TEST(GraphicsMeshRenderer, SceneDataSetsShapeAndColour) {
    Engine engine;
    engine.log().SetEcho(false);
    const TypeInfo* type = TypeRegistry::Find("MeshRenderer");
    ASSERT_NE(type, nullptr);
    // Create is reached through the registered type, so the component comes back as its base; the
    // cast holds because the type was looked up as MeshRenderer.
    auto& renderer = static_cast<MeshRenderer&>(*engine.CreateObject("Tractor").AddComponent(type->Create()));
    // Box must stay last: the refused "Cone" is checked against it.
    for (auto [name, shape] :
         {std::pair{"Sphere", PrimitiveShape::Sphere}, std::pair{"Cylinder", PrimitiveShape::Cylinder},
          std::pair{"Plane", PrimitiveShape::Plane}, std::pair{"Box", PrimitiveShape::Box}}) {
        ASSERT_EQ(type->Field(renderer, "shape").SetText(name, engine).error(), "");
        EXPECT_EQ(renderer.shape(), shape) << name;
    }
    EXPECT_FALSE(type->Field(renderer, "shape").SetText("Cone", engine));
    EXPECT_EQ(renderer.shape(), PrimitiveShape::Box);
    ASSERT_EQ(type->Field(renderer, "color").SetText("0.8,0.1,0.1,1", engine).error(), "");
    EXPECT_EQ(renderer.color(), (Color{0.8f, 0.1f, 0.1f, 1}));
}

}  // namespace
}  // namespace furrow
