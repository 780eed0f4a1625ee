#pragma once

#include "platform/engine/graphics/Matrix4x4.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

class Engine;
template <class T>
class TypeBuilder;

// A perspective view from its object's position along its forward axis. Of
// the enabled cameras on active objects, the one with the highest depth is
// the one the window shows.
class Camera : public Component {
    FURROW_COMPONENT(Camera)
public:
    // Vertical, in degrees; kept within 1..179.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return nearClipPlane_; }
    float farClipPlane() const { return farClipPlane_; }
    // The near plane stays above zero and the far plane beyond the near one.
    void SetClipPlanes(float nearPlane, float farPlane);
    const Color& backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    // The camera that renders: highest depth wins, the first created among
    // equals; null when no camera is enabled on an active object.
    static Camera* Current(const Engine& engine);

    // World to the camera's own axes (x right, y up, z forward), scale ignored.
    Matrix4x4 worldToCameraMatrix() const;
    // Values set out of range through scene data are brought back in range here.
    Matrix4x4 projectionMatrix(float aspect) const;
    // Pixels from the bottom left of a screen of that size; z is the distance
    // in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world, const Vector2& screenSize) const;

    static void Describe(TypeBuilder<Camera>& type);

private:
    float fieldOfView_ = 60;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1};
    float depth_ = 0;
};

}  // namespace furrow
