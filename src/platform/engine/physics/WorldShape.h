#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/Bounds.h"

namespace furrow {

// A collider's volume in world space, as the contact tests see it: an oriented
// box (centre, unit axes, half extents along them) or a sphere.
struct WorldShape {
    enum class Kind : unsigned char { Box, Sphere };

    Kind kind = Kind::Box;
    bool turned = false;  // a box whose axes are not the world's
    Vector3 center;
    Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    float halfExtents[3] = {0, 0, 0};  // boxes
    float radius = 0;                  // spheres

    // Half extents are taken as sizes: their signs do not matter.
    static WorldShape Box(Vector3 center, const Quaternion& rotation, Vector3 halfExtents) {
        WorldShape s;
        s.center = center;
        if (rotation != Quaternion::identity()) {  // most of a field is not turned at all
            s.turned = true;
            s.axes[0] = rotation * Vector3::right();
            s.axes[1] = rotation * Vector3::up();
            s.axes[2] = rotation * Vector3::forward();
        }
        s.halfExtents[0] = Mathf::Abs(halfExtents.x);
        s.halfExtents[1] = Mathf::Abs(halfExtents.y);
        s.halfExtents[2] = Mathf::Abs(halfExtents.z);
        return s;
    }
    static WorldShape Sphere(Vector3 center, float radius) {
        WorldShape s;
        s.kind = Kind::Sphere;
        s.center = center;
        s.radius = Mathf::Abs(radius);
        return s;
    }

    // Then its bounds are the box itself.
    bool IsAxisAlignedBox() const { return kind == Kind::Box && !turned; }

    Bounds bounds() const {
        if (kind == Kind::Sphere) return Bounds::FromCenterExtents(center, {radius, radius, radius});
        if (!turned) return Bounds::FromCenterExtents(center, {halfExtents[0], halfExtents[1], halfExtents[2]});
        Vector3 reach;
        for (int i = 0; i < 3; ++i)
            reach += Vector3{Mathf::Abs(axes[i].x), Mathf::Abs(axes[i].y), Mathf::Abs(axes[i].z)} * halfExtents[i];
        return Bounds::FromCenterExtents(center, reach);
    }
};

} // namespace furrow
