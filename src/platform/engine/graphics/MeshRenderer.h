#pragma once

#include "platform/engine/graphics/PrimitiveShape.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

template <class T>
class TypeBuilder;

// Shows its object as a coloured primitive shape, sized by the transform's
// scale. Only the window draws it; headless runs keep it as data.
class MeshRenderer : public Component {
    FURROW_COMPONENT(MeshRenderer)
public:
    PrimitiveShape shape() const { return shape_; }
    void SetShape(PrimitiveShape shape) { shape_ = shape; }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    static void Describe(TypeBuilder<MeshRenderer>& type);

private:
    PrimitiveShape shape_ = PrimitiveShape::Box;
    Color color_ = Color::white();
};

}  // namespace furrow
