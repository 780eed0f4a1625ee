#include "platform/engine/math/Quaternion.h"

#include <algorithm>

namespace furrow {

namespace {

// Rotation matrix built from its three basis columns (where right, up and forward end up).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    // Take the square root of the largest diagonal term, which keeps the division stable.
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

// Slerp without clamping t; negative t turns away from b.
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Quaternion::Dot(a, b);
    // q and -q are the same orientation; flipping b takes the shorter arc.
    if (cosine < 0.0f) {
        b = Negated(b);
        cosine = -cosine;
    }
    float weightA = 1.0f - t;
    float weightB = t;
    // Nearly parallel: sin(angle) vanishes, and the straight blend is just as exact.
    if (cosine < 0.9995f) {
        const float angle = std::acos(cosine);
        const float sine = std::sin(angle);
        weightA = std::sin((1.0f - t) * angle) / sine;
        weightB = std::sin(t * angle) / sine;
    }
    return Quaternion{weightA * a.x + weightB * b.x, weightA * a.y + weightB * b.y, weightA * a.z + weightB * b.z,
                      weightA * a.w + weightB * b.w}
        .normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const Quaternion pitch{std::sin(hx), 0, 0, std::cos(hx)};
    const Quaternion yaw{0, std::sin(hy), 0, std::cos(hy)};
    const Quaternion roll{0, 0, std::sin(hz), std::cos(hz)};
    return yaw * pitch * roll;
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // The matrix terms of yaw * pitch * roll that isolate each angle.
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);  // -sin(pitch)
    const float sinPitch = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (Mathf::Abs(sinPitch) < 0.99999f) {
        const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
        const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
        const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Looking straight up or down, yaw and roll turn about the same axis: put it all in yaw.
        pitch = sinPitch > 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        yaw = std::atan2(-m20, m00);
    }
    const auto degrees = [](float radians) { return Mathf::Repeat(radians * Mathf::Rad2Deg, 360.0f); };
    return {degrees(pitch), degrees(yaw), degrees(roll)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.normalized();
    if (unit == Vector3::zero()) return identity();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float sine = std::sin(half);
    return {unit.x * sine, unit.y * sine, unit.z * sine, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    const Vector3 r = Vector3::Cross(up, f).normalized();
    // Up along the view direction leaves no sideways axis: take the smallest turn instead.
    if (r == Vector3::zero()) return FromToRotation(Vector3::forward(), f);
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    const float cosine = Vector3::Dot(a, b);
    if (cosine < -0.999999f) {
        // Opposite directions: any perpendicular axis does, prefer one that keeps up level.
        Vector3 axis = Vector3::Cross(Vector3::up(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::right(), a);
        return AngleAxis(180.0f, axis);
    }
    // Half-way quaternion: (a x b, 1 + a.b) normalized has half the angle between a and b.
    const Vector3 axis = Vector3::Cross(a, b);
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.normalized();
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float lengthSq = Dot(q, q);
    if (lengthSq <= 0.0f) return identity();
    return {-q.x / lengthSq, -q.y / lengthSq, -q.z / lengthSq, q.w / lengthSq};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0.0f) b = Negated(b);
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float cosine = std::min(Mathf::Abs(Dot(a, b)), 1.0f);
    // Below float resolution the acos noise would read as a fraction of a degree.
    if (cosine > 1.0f - 1e-6f) return 0.0f;
    return std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Arrive exactly, so callers can compare against the target to know they are done.
    if (angle == 0.0f || angle <= maxDegrees) return to;
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

Quaternion Quaternion::normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-6f) return identity();
    return {x / length, y / length, z / length, w / length};
}

}  // namespace furrow
