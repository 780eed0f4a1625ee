/*
 * Picks the camera to show and carries world points to the screen: worldToCameraMatrix brings a
 * point into the camera's axes, projectionMatrix into normalised coordinates, and
 * WorldToScreenPoint scales those to pixels. Limits are applied both when values are set and again
 * when the projection is built.
 */
#include "platform/engine/graphics/Camera.h"

#include "platform/engine/Engine.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/reflection/TypeBuilder.h"

#include <cmath>

namespace furrow {

namespace {
constexpr float kMinFieldOfView = 1;
constexpr float kMaxFieldOfView = 179;
constexpr float kMinNearPlane = 0.01f;

float ValidFieldOfView(float degrees) {
    // NaN falls back to 60 degrees.
    return std::isnan(degrees) ? 60 : Mathf::Clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
}
}  // namespace

void Camera::SetFieldOfView(float degrees) { fieldOfView_ = ValidFieldOfView(degrees); }

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    if (std::isnan(nearPlane) || std::isnan(farPlane)) return;
    nearClipPlane_ = Mathf::Max(nearPlane, kMinNearPlane);
    // Uses the near plane just corrected: near 0.3 with far 0.1 gives far 0.6.
    farClipPlane_ = Mathf::Max(farPlane, nearClipPlane_ * 2);
}

Camera* Camera::Current(const Engine& engine) {
    Camera* best = nullptr;
    for (Camera* camera : engine.FindObjectsOfType<Camera>())
        if (camera->enabled() && (!best || camera->depth() > best->depth())) best = camera;
    return best;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Unit scale stands in for the object's own, so scaling the object doesn't distort the view.
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix(float aspect) const {
    const float nearPlane = Mathf::Max(nearClipPlane_, kMinNearPlane);
    const float farPlane = Mathf::Max(farClipPlane_, nearPlane * 2);
    return Matrix4x4::Perspective(ValidFieldOfView(fieldOfView_), aspect > 0 ? aspect : 1, nearPlane, farPlane);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world, const Vector2& screenSize) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1;
    const Vector3 ndc = projectionMatrix(aspect).MultiplyPoint(view);
    // Maps -1..1 to the screen: ndc.x 0.5 on a width of 800 gives 600. Depth comes from the view
    // point, before the perspective divide.
    return {(ndc.x + 1) * 0.5f * screenSize.x, (ndc.y + 1) * 0.5f * screenSize.y, view.z};
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Property("fieldOfView", &Camera::fieldOfView, &Camera::SetFieldOfView);
    // Bound straight to the members, so these two bypass SetClipPlanes and rely on
    // projectionMatrix for their limits.
    type.Field("nearClipPlane", &Camera::nearClipPlane_);
    type.Field("farClipPlane", &Camera::farClipPlane_);
    type.Property("backgroundColor", &Camera::backgroundColor, &Camera::SetBackgroundColor);
    type.Property("depth", &Camera::depth, &Camera::SetDepth);
}

FURROW_REGISTER(Camera, &Camera::Describe);

}  // namespace furrow
