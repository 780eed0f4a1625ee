#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/graphics/Matrix4x4.h"
#include "platform/engine/graphics/PrimitiveShape.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/physics/Bounds.h"
#include "platform/models/ModelBounds.h"

#include <vector>

namespace furrow {

class Collider;
class Engine;
class ModelRenderer;

// What a trailing camera must not pass into: the level's buildings, silos,
// trees and roofs (shapes, or models as the boxes around them), whose poses are taken once, and the other machines'
// shapes and solid volumes, whose poses are read each time. The followed machine and what it tows, anything else with a
// rigid body, and shapes too small to hide a view are left out.
class ViewObstacles {
public:
    // Takes the scene's shapes, hidden ones too (a level root may be shown
    // later): each counts while it is shown.
    void Collect(const Engine& engine, const GameObject& followed);

    // Where a camera looking at `centre` from `wanted` can stand: `wanted`,
    // or a little in front of the first shape on the way there; where that
    // is nearer `centre` than `closest` (inside the followed machine), moved
    // up round `centre` to look down over the shape instead.
    Vector3 Clear(const Vector3& centre, const Vector3& wanted, float closest = 0) const;

private:
    struct Obstacle {
        Ref<GameObject> object;
        Ref<Collider> volume;     // set for a machine's solid volume, whose pose is its own
        Ref<GameObject> machine;  // the machine it is part of, if any
        PrimitiveShape shape;
        Matrix4x4 toLocal;
        Bounds bounds;
        Ref<ModelRenderer> model;  // set for a model, whose pose is the box around it
        ModelBox rest{};           // that box at rest, read once
        bool moves() const { return bool(machine); }
    };
    // An obstacle as it stands now: its unit shape's pose undone, its box.
    struct Placed {
        Matrix4x4 toLocal;
        Bounds bounds;
        PrimitiveShape shape;
    };
    // The unit shape's pose in the world now.
    static Matrix4x4 PoseOf(const Obstacle& o);
    // The obstacles shown now that meet `around`, each posed once.
    std::vector<Placed> PlaceWithin(const Bounds& around) const;
    // How far along centre -> wanted the first of them starts, 1 for none;
    // for the view's middle and its edges.
    static float FirstEntryOfView(const std::vector<Placed>& placed, const Vector3& centre, const Vector3& wanted);

    std::vector<Obstacle> obstacles_;
};

}  // namespace furrow
