#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

#include <array>

namespace furrow {

class Transform;

// A 4x4 matrix for poses and projections, stored column by column as OpenGL
// reads it: element (row, column) sits at m[column * 4 + row]. Points are
// columns multiplied from the right.
struct Matrix4x4 {
    std::array<float, 16> m{};

    static Matrix4x4 identity();
    // Scale, then rotate, then translate.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // A perspective projection for our left-handed view space (x right, y up,
    // z forward) onto clip space whose depth runs from -1 at `nearPlane` to +1 at
    // `farPlane`; the vertical field of view is in degrees.
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);

    float operator()(int row, int column) const { return m[std::size_t(column * 4 + row)]; }
    float& operator()(int row, int column) { return m[std::size_t(column * 4 + row)]; }

    Matrix4x4 operator*(const Matrix4x4& b) const;
    Vector4 operator*(Vector4 v) const;
    // With the division by w of a projection.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine matrices only: no division.
    Vector3 MultiplyPoint3x4(Vector3 point) const;

    Matrix4x4 transpose() const;
    // All zeros when the matrix cannot be inverted (e.g. a zero scale).
    Matrix4x4 inverse() const;

    const float* data() const { return m.data(); }
};

// The full pose of a transform through its parents, uneven scales included.
Matrix4x4 LocalToWorldMatrix(const Transform& transform);

}  // namespace furrow
