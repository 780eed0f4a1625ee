#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/graphics/Matrix4x4.h"
#include "platform/engine/graphics/PrimitiveShape.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/Bounds.h"

#include <vector>

namespace furrow {

class Engine;

// The scenery a trailing camera must not pass into: the level's buildings,
// silos, trees and roofs. They stand still, so their poses are taken once;
// machines, what they tow and anything with a rigid body move and are left
// out, and so are shapes too small to hide a view.
class ViewObstacles {
public:
    // Takes the scene's standing shapes, hidden ones too (a level root may be
    // shown later): each counts while it is shown.
    void Collect(const Engine& engine);

    // Where a camera looking at `centre` from `wanted` can stand: `wanted`,
    // or a little in front of the first shape on the way there.
    Vector3 Clear(const Vector3& centre, const Vector3& wanted) const;

private:
    struct Obstacle {
        Ref<GameObject> object;
        PrimitiveShape shape;
        Matrix4x4 toLocal;
        Bounds bounds;
    };
    std::vector<Obstacle> obstacles_;
};

}  // namespace furrow
