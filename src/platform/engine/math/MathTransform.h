#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace furrow {

// Local-to-world mapping of one transform: scale, then rotate, then translate.
inline Vector3 TransformPoint(Vector3 position, Quaternion rotation, Vector3 scale, Vector3 localPoint) {
    return position + rotation * Vector3::Scale(scale, localPoint);
}

// World-to-local mapping. A zero scale axis collapses that axis, so it maps back to 0.
inline Vector3 InverseTransformPoint(Vector3 position, Quaternion rotation, Vector3 scale, Vector3 worldPoint) {
    const Vector3 unrotated = Quaternion::Inverse(rotation) * (worldPoint - position);
    const auto divide = [](float value, float by) { return by != 0.0f ? value / by : 0.0f; };
    return {divide(unrotated.x, scale.x), divide(unrotated.y, scale.y), divide(unrotated.z, scale.z)};
}

// Directions ignore position and scale.
inline Vector3 TransformDirection(Quaternion rotation, Vector3 localDirection) { return rotation * localDirection; }

inline Vector3 InverseTransformDirection(Quaternion rotation, Vector3 worldDirection) {
    return Quaternion::Inverse(rotation) * worldDirection;
}

// The rotation that points forward from `from` at `target`.
inline Quaternion LookAtRotation(Vector3 from, Vector3 target, Vector3 up) {
    return Quaternion::LookRotation(target - from, up);
}

}  // namespace furrow
