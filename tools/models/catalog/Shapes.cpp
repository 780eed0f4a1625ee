/*
 * Builds vehicle parts by appending simple solids to the caller's mesh, keeping nothing between
 * calls. Wheel composes every piece onto `place`, so the whole wheel can be turned as well as
 * moved, while the other parts take only positions and stay square to the mesh's axes.
 */
#include "catalog/Shapes.h"

#include "catalog/Palette.h"

namespace furrow::shapes {

void Wheel(MeshBuilder& mesh, float radius, float width, const Color& rim, const Matrix4x4& place) {
    const float w = width / 2, rimRadius = radius * 0.62f;
    // Turned about y, then laid on its side so the axle runs along x.
    const Matrix4x4 side = place * At({}, {0, 0, 90});
    mesh.Lathe({{rimRadius, -w}, {radius, -w * 0.65f}, {radius, w * 0.65f}, {rimRadius, w}}, 12, palette::kTyre, side);
    // A cylinder grows up from its foot, so each starts half its length below the middle: for
    // width 0.4 the rim spans -0.16 to 0.16, and the hub just passes the tyre's sides at 0.204.
    mesh.Cylinder(rimRadius, width * 0.8f, 10, rim, side * At({0, -w * 0.8f, 0}));
    mesh.Cylinder(radius * 0.2f, width * 1.02f, 6, palette::kMachineDark, side * At({0, -w * 1.02f, 0}));
    // Each bar crosses the full rim, so three at 0, 60 and 120 degrees look like six spokes. They
    // use `place`, not `side`, as their thin edge already lies along x.
    for (int spoke = 0; spoke < 3; ++spoke)
        for (float face : {-1.0f, 1.0f})
            mesh.BevelBox({width * 0.12f, rimRadius * 1.7f, rimRadius * 0.16f}, 0, palette::kMachineDark,
                          place * At({face * w * 0.82f, 0, 0}, {float(spoke) * 60, 0, 0}));
}

void Cab(MeshBuilder& mesh, Vector3 base, Vector3 size, const Color& frame, const Color& roof) {
    const float post = 0.08f;
    // The glass is 0.03 in from the posts' outer faces on each side, so the two never share a
    // plane.
    mesh.BevelBox({size.x - 0.06f, size.y, size.z - 0.06f}, 0, palette::kGlass, At(base + Vector3{0, size.y / 2, 0}));
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            mesh.BevelBox({post, size.y, post}, 0, frame,
                          At(base + Vector3{x * (size.x / 2 - post / 2), size.y / 2, z * (size.z / 2 - post / 2)}));
    // The roof's underside sits 0.01 below the post tops, leaving no gap.
    mesh.BevelBox({size.x + 0.1f, 0.12f, size.z + 0.1f}, 0.04f, roof, At(base + Vector3{0, size.y + 0.05f, 0}));
}

void LampPair(MeshBuilder& mesh, Vector3 middle, float apart, Vector3 size, const Color& color) {
    for (float x : {-apart / 2, apart / 2}) mesh.BevelBox(size, 0.01f, color, At({middle.x + x, middle.y, middle.z}));
}

void Drawbar(MeshBuilder& mesh, Vector3 from, float length) {
    mesh.BevelBox({0.14f, 0.12f, length}, 0, palette::kMachineDark, At({from.x, from.y, from.z + length / 2}));
    mesh.Cylinder(0.09f, 0.06f, 8, palette::kSteel, At({from.x, from.y - 0.03f, from.z + length}));
}

}  // namespace furrow::shapes
