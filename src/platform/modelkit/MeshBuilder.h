#pragma once

#include "platform/engine/graphics/Matrix4x4.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/models/Model.h"

#include <vector>

namespace furrow {

// Builds one mesh of a model from simple parts, each placed by a matrix and
// painted one colour: bevelled boxes, capped cylinders, cones, lathed
// profiles and extruded outlines. Faces are flat except round the curved
// sides, which the low-poly look wants. Every triangle is wound to face away
// from its part's inside, as the renderer culls back faces.
class MeshBuilder {
public:
    // A box of `size` centred on its origin, its edges cut back by `bevel`.
    MeshBuilder& BevelBox(Vector3 size, float bevel, const Color& color, const Matrix4x4& place);
    // An upright cylinder of `radius`, from y = 0 to `height`, capped at both ends when `caps`.
    MeshBuilder& Cylinder(float radius, float height, int segments, const Color& color, const Matrix4x4& place,
                          bool caps = true);
    // A cone standing on its base (y = 0) with its tip at `height`.
    MeshBuilder& Cone(float radius, float height, int segments, const Color& color, const Matrix4x4& place);
    // A surface turned about the y axis from (radius, height) points listed from
    // the bottom up; a radius of 0 closes it there.
    MeshBuilder& Lathe(const std::vector<Vector2>& profile, int segments, const Color& color, const Matrix4x4& place);
    // A convex outline in the x-y plane, pushed out from z = -depth/2 to depth/2 and capped.
    MeshBuilder& Extrude(const std::vector<Vector2>& outline, float depth, const Color& color, const Matrix4x4& place);
    // A flat quad, two-sided by being drawn twice (blades of grass, leaves).
    MeshBuilder& Card(Vector3 a, Vector3 b, Vector3 c, Vector3 d, const Color& color, const Matrix4x4& place);

    const ModelMesh& mesh() const { return mesh_; }

private:
    // A triangle turned to face along `outward`, with flat normals.
    void Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 outward, const Color& color);
    // A triangle with a normal for each corner, turned to face along their sum.
    void SmoothTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 na, Vector3 nb, Vector3 nc, const Color& color);
    void Add(Vector3 p, Vector3 n, const Color& color);

    ModelMesh mesh_;
};

}  // namespace furrow
