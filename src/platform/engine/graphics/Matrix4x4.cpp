/*
 * Builds the engine's pose and projection matrices and applies them to points. Everything goes
 * through the (row, column) accessor, so the column-by-column storage never shows in the
 * arithmetic. LocalToWorldMatrix joins the pieces: it makes a TRS matrix for each transform and
 * multiplies them up the parent chain, while the point methods extend a Vector3 to four components
 * and reuse the Vector4 product.
 */
#include "platform/engine/graphics/Matrix4x4.h"

#include "platform/engine/math/Mathf.h"
#include "platform/engine/objects/Transform.h"

#include <cmath>
#include <utility>

namespace furrow {

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) r(i, i) = 1;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Each rotated and scaled unit axis becomes one column, which gives the same result as scaling
    // first and rotating after.
    const Vector3 axes[3] = {rotation * Vector3::right() * scale.x, rotation * Vector3::up() * scale.y,
                             rotation * Vector3::forward() * scale.z};
    Matrix4x4 r = identity();
    for (int column = 0; column < 3; ++column) {
        r(0, column) = axes[column].x;
        r(1, column) = axes[column].y;
        r(2, column) = axes[column].z;
    }
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane) {
    // The scale that puts the edge of the view at 1: for 90 degrees, tan(45) gives 1, so a point
    // as high as it is deep lands on the top edge.
    const float focal = 1.0f / std::tan(fieldOfViewDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r;
    r(0, 0) = focal / aspect;
    r(1, 1) = focal;
    // w takes the view depth, so depth divides out to -1 at near and +1 at far.
    r(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    // With near 1 and far 3 the depth row is 2z - 3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 /
    // 3 = +1.
    r(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    r(3, 2) = 1;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& b) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * b(k, column);
            r(row, column) = sum;
        }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    const auto row = [&](int i) {
        return (*this)(i, 0) * v.x + (*this)(i, 1) * v.y + (*this)(i, 2) * v.z + (*this)(i, 3) * v.w;
    };
    return {row(0), row(1), row(2), row(3)};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 r = *this * Vector4{point.x, point.y, point.z, 1};
    // A point with w = 0 has no finite projection; it comes back undivided instead of as
    // infinities.
    const float w = r.w != 0 ? r.w : 1;
    return {r.x / w, r.y / w, r.z / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
    const Vector4 r = *this * Vector4{point.x, point.y, point.z, 1};
    return {r.x, r.y, r.z};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 direction) const {
    const Vector4 r = *this * Vector4{direction.x, direction.y, direction.z, 0};
    return {r.x, r.y, r.z};
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) r(row, column) = (*this)(column, row);
    return r;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan elimination with partial pivoting on [this | identity].
    Matrix4x4 a = *this;
    Matrix4x4 r = identity();
    for (int column = 0; column < 4; ++column) {
        int pivot = column;
        // Only rows from the current column down may be the pivot, since those above already hold
        // finished columns. Taking the largest entry limits rounding error and steps round a zero
        // on the diagonal.
        for (int row = column + 1; row < 4; ++row)
            if (std::fabs(a(row, column)) > std::fabs(a(pivot, column))) pivot = row;
        if (std::fabs(a(pivot, column)) < 1e-12f) return Matrix4x4{};
        for (int k = 0; k < 4; ++k) {
            std::swap(a(column, k), a(pivot, k));
            std::swap(r(column, k), r(pivot, k));
        }
        const float scale = 1.0f / a(column, column);
        for (int k = 0; k < 4; ++k) {
            a(column, k) *= scale;
            r(column, k) *= scale;
        }
        for (int row = 0; row < 4; ++row) {
            if (row == column) continue;
            // Copied before the loop, because the pass at k == column overwrites a(row, column)
            // with zero while later passes still need it.
            const float factor = a(row, column);
            if (factor == 0) continue;
            for (int k = 0; k < 4; ++k) {
                a(row, k) -= factor * a(column, k);
                r(row, k) -= factor * r(column, k);
            }
        }
    }
    return r;
}

Matrix4x4 LocalToWorldMatrix(const Transform& transform) {
    const Matrix4x4 local =
        Matrix4x4::TRS(transform.localPosition(), transform.localRotation(), transform.localScale());
    // The parent's matrix stands on the left, so the local pose applies first. A child at x = 3
    // under a root at x = 10 with scale 2 ends up at 2 * 3 + 10 = 16.
    return transform.parent() ? LocalToWorldMatrix(*transform.parent()) * local : local;
}

}  // namespace furrow
