#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/graphics/Matrix4x4.h"
#include "platform/engine/graphics/PrimitiveShape.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/Bounds.h"

#include <vector>

namespace furrow {

class Collider;
class Engine;

// What a trailing camera must not pass into: the level's buildings, silos,
// trees and roofs, whose poses are taken once, and the other machines' shapes
// and solid volumes, whose poses are read each time. The followed machine and
// what it tows, anything else with a rigid body, and shapes too small to hide
// a view are left out.
class ViewObstacles {
public:
    // Takes the scene's shapes, hidden ones too (a level root may be shown
    // later): each counts while it is shown.
    void Collect(const Engine& engine, const GameObject& followed);

    // Where a camera looking at `centre` from `wanted` can stand: `wanted`,
    // or a little in front of the first shape on the way there; where that
    // is nearer `centre` than `closest` (inside the followed machine), raised
    // over the shape instead.
    Vector3 Clear(const Vector3& centre, const Vector3& wanted, float closest = 0) const;

private:
    struct Obstacle {
        Ref<GameObject> object;
        Ref<Collider> volume;  // set for a machine's solid volume, whose pose is its own
        PrimitiveShape shape;
        bool moves;  // a part of another machine
        Matrix4x4 toLocal;
        Bounds bounds;
    };
    // The unit shape's pose in the world now.
    static Matrix4x4 PoseOf(const Obstacle& o);
    // How far along centre -> wanted the first shown obstacle starts, 1 for none.
    float FirstEntry(const Vector3& centre, const Vector3& wanted) const;
    // The same for the view's middle and its edges.
    float FirstEntryOfView(const Vector3& centre, const Vector3& wanted) const;
    std::vector<Obstacle> obstacles_;
};

}  // namespace furrow
