#include "platform/engine/physics/Penetration.h"

#include <cmath>
#include <limits>

namespace furrow {

namespace {

using Kind = WorldShape::Kind;

Penetration Flipped(Penetration p) {
    p.normal = -p.normal;
    return p;
}

Penetration SphereSphere(const WorldShape& a, const WorldShape& b) {
    const Vector3 offset = a.center - b.center;
    const float reach = a.radius + b.radius;
    const float distanceSq = offset.sqrMagnitude();
    if (distanceSq >= reach * reach) return {};
    const float distance = std::sqrt(distanceSq);
    // Concentric spheres have no preferred way out; up is as good as any.
    const Vector3 normal = distance > 1e-6f ? offset / distance : Vector3::up();
    return {true, normal, reach - distance};
}

Penetration SphereBox(const WorldShape& sphere, const WorldShape& box) {
    const Vector3 offset = sphere.center - box.center;
    float local[3];
    Vector3 closest = box.center;
    for (int i = 0; i < 3; ++i) {
        local[i] = Vector3::Dot(offset, box.axes[i]);
        closest += box.axes[i] * Mathf::Clamp(local[i], -box.halfExtents[i], box.halfExtents[i]);
    }
    const Vector3 outward = sphere.center - closest;
    const float distanceSq = outward.sqrMagnitude();
    if (distanceSq >= sphere.radius * sphere.radius) return {};
    if (distanceSq > 1e-12f) {
        const float distance = std::sqrt(distanceSq);
        return {true, outward / distance, sphere.radius - distance};
    }
    // The centre is inside the box: leave through the nearest face.
    int face = 0;
    float faceGap = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        const float gap = box.halfExtents[i] - Mathf::Abs(local[i]);
        if (gap < faceGap) faceGap = gap, face = i;
    }
    return {true, box.axes[face] * Mathf::Sign(local[face]), sphere.radius + faceGap};
}

float Reach(const WorldShape& box, Vector3 axis) {
    float r = 0;
    for (int i = 0; i < 3; ++i) r += box.halfExtents[i] * Mathf::Abs(Vector3::Dot(box.axes[i], axis));
    return r;
}

Penetration BoxBox(const WorldShape& a, const WorldShape& b) {
    const Vector3 offset = a.center - b.center;
    Penetration best{true, Vector3::up(), std::numeric_limits<float>::max()};
    // False when `axis` separates the boxes; otherwise keeps the shallowest way out.
    // Edge axes must beat a face axis clearly, so resting boxes push out along a face.
    auto overlapsOn = [&](Vector3 axis, float preferenceMargin) {
        const float lengthSq = axis.sqrMagnitude();
        if (lengthSq < 1e-10f) return true;  // parallel edges: covered by the face axes
        axis = axis / std::sqrt(lengthSq);
        const float distance = Vector3::Dot(offset, axis);
        const float overlap = Reach(a, axis) + Reach(b, axis) - Mathf::Abs(distance);
        if (overlap <= 0) return false;
        if (overlap + preferenceMargin < best.depth) best = {true, axis * Mathf::Sign(distance), overlap};
        return true;
    };
    for (const Vector3& axis : a.axes)
        if (!overlapsOn(axis, 0)) return {};
    // Boxes turned alike (a field of crates, most of a farm) share their face
    // axes, and their edge axes are those faces again or nothing: done.
    if (a.axes[0] == b.axes[0] && a.axes[1] == b.axes[1] && a.axes[2] == b.axes[2]) return best;
    for (const Vector3& axis : b.axes)
        if (!overlapsOn(axis, 0)) return {};
    for (const Vector3& ea : a.axes)
        for (const Vector3& eb : b.axes)
            if (!overlapsOn(Vector3::Cross(ea, eb), 1e-4f)) return {};
    return best;
}

} // namespace

Penetration FindPenetration(const WorldShape& a, const WorldShape& b) {
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) return SphereSphere(a, b);
    if (a.kind == Kind::Sphere) return SphereBox(a, b);
    if (b.kind == Kind::Sphere) return Flipped(SphereBox(b, a));
    return BoxBox(a, b);
}

Penetration FindPenetration(const Bounds& a, const Bounds& b) {
    if (!a.Intersects(b)) return {};
    const float aMin[3] = {a.min.x, a.min.y, a.min.z}, aMax[3] = {a.max.x, a.max.y, a.max.z};
    const float bMin[3] = {b.min.x, b.min.y, b.min.z}, bMax[3] = {b.max.x, b.max.y, b.max.z};
    static constexpr Vector3 kAxes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    Penetration best{true, Vector3::up(), std::numeric_limits<float>::max()};
    // As the separating-axis test on the face axes: a leaves on the side its
    // centre is on (the positive side when the centres meet).
    for (int i = 0; i < 3; ++i) {
        const bool positive = aMin[i] + aMax[i] >= bMin[i] + bMax[i];
        const float depth = positive ? bMax[i] - aMin[i] : aMax[i] - bMin[i];
        if (depth < best.depth) best = {true, positive ? kAxes[i] : -kAxes[i], depth};
    }
    return best;
}

} // namespace furrow
