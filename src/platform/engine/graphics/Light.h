#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

template <class T>
class TypeBuilder;

// A lamp at its object's position: a point light shining all round, or a spot
// along the object's forward axis within `spotAngle` degrees (headlights,
// street lamps pointing down). Its light falls off to nothing at `range`.
// Only the window draws it, and only a few of the nearest are drawn.
class Light : public Component {
    FURROW_COMPONENT(Light)
public:
    enum class Kind { Point, Spot };

    Kind kind() const { return kind_; }
    const Color& color() const { return color_; }
    float intensity() const { return intensity_; }
    float range() const { return range_; }
    float spotAngle() const { return spotAngle_; }

    static void Describe(TypeBuilder<Light>& type);

private:
    Kind kind_ = Kind::Point;
    Color color_ = Color::white();
    float intensity_ = 1;
    float range_ = 10;
    float spotAngle_ = 60;
};

}  // namespace furrow
