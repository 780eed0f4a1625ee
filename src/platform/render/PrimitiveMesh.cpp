/*
 * Builds the vertices and indices of the box, sphere, cylinder and plane. Build settles the
 * segment count and picks a shape's function, which fills a MeshBuilder of its own and moves the
 * mesh out with Take as the last step. Vertex hands back the index of what it stored, and Triangle
 * and Quad refer to corners by those indices.
 */
#include "platform/render/PrimitiveMesh.h"

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector3.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace furrow {

namespace {

class MeshBuilder {
public:
    explicit MeshBuilder(int roundSegments) : segments_(roundSegments) {}
    std::uint16_t Vertex(Vector3 position, Vector3 normal) {
        mesh_.vertices.push_back({{position.x, position.y, position.z}, {normal.x, normal.y, normal.z}});
        // Indices are 16-bit, so a mesh has room for 65,536 vertices; a sphere of 32 segments
        // takes 17 * 33 = 561.
        return std::uint16_t(mesh_.vertices.size() - 1);
    }
    void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }
    void Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // A flat square of side 1 facing `normal`, centred `offset` along it,
    // with `u` along one of its sides.
    void Face(Vector3 normal, Vector3 u, float offset) {
        const Vector3 centre = normal * offset;
        // `u` has to be a unit vector square to `normal`; the cross product then gives the other
        // side, and its sign sets the winding.
        const Vector3 hu = u * 0.5f, hv = Vector3::Cross(normal, u) * 0.5f;
        // C++ leaves the order of these Vertex calls open, so the corners may be stored in any
        // order, but each index still names its own corner.
        Quad(Vertex(centre - hu - hv, normal), Vertex(centre + hu - hv, normal), Vertex(centre + hu + hv, normal),
             Vertex(centre - hu + hv, normal));
    }
    // A flat disc of diameter 1 at height y facing up or down.
    void Disc(float y, float facing) {
        const Vector3 normal{0, facing, 0};
        const std::uint16_t centre = Vertex({0, y, 0}, normal);
        const std::uint16_t first = Vertex(RimPoint(0, y), normal);
        for (int i = 1; i <= segments_; ++i) {
            Vertex(RimPoint(i, y), normal);
            // Rim points are stored one after another from `first`, so these two are neighbours;
            // the last one repeats the first one's place to close the disc.
            const auto previous = std::uint16_t(first + i - 1), next = std::uint16_t(first + i);
            if (facing > 0) Triangle(centre, next, previous);
            else Triangle(centre, previous, next);
        }
    }
    Vector3 RimPoint(int segment, float y) const {
        const float angle = float(segment) / float(segments_) * 2 * Mathf::PI;
        return {0.5f * std::cos(angle), y, 0.5f * std::sin(angle)};
    }
    PrimitiveMesh Take() { return std::move(mesh_); }

private:
    int segments_;
    PrimitiveMesh mesh_;
};

PrimitiveMesh Box() {
    // Faces use no rim points, so the 0 never reaches the division in RimPoint.
    MeshBuilder b(0);
    const Vector3 x = Vector3::right(), y = Vector3::up(), z = Vector3::forward();
    b.Face(x, z, 0.5f);
    b.Face(-x, y, 0.5f);
    b.Face(y, x, 0.5f);
    b.Face(-y, z, 0.5f);
    b.Face(z, y, 0.5f);
    b.Face(-z, x, 0.5f);
    return b.Take();
}

PrimitiveMesh Sphere(int segments) {
    MeshBuilder b(segments);
    // The extra column repeats the seam after a full turn, so ring r starts at vertex r * columns.
    const int rings = segments / 2, columns = segments + 1;
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = float(ring) / float(rings) * Mathf::PI;
        for (int segment = 0; segment <= segments; ++segment) {
            const float azimuth = float(segment) / float(segments) * 2 * Mathf::PI;
            const Vector3 normal{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                                 std::sin(polar) * std::sin(azimuth)};
            b.Vertex(normal * 0.5f, normal);
        }
    }
    for (int ring = 0; ring < rings; ++ring)
        for (int segment = 0; segment < segments; ++segment) {
            const auto at = [&](int r, int s) { return std::uint16_t(r * columns + s); };
            // At the poles two corners coincide, which leaves one of the quad's triangles without
            // area.
            b.Quad(at(ring, segment), at(ring, segment + 1), at(ring + 1, segment + 1), at(ring + 1, segment));
        }
    return b.Take();
}

PrimitiveMesh Cylinder(int segments) {
    MeshBuilder b(segments);
    for (int i = 0; i < segments; ++i) {
        const Vector3 bottom0 = b.RimPoint(i, -0.5f), bottom1 = b.RimPoint(i + 1, -0.5f);
        // Rim points lie 0.5 from the axis, so doubling gives unit normals; neighbouring quads get
        // equal ones along their common edge, which shades it smoothly.
        const Vector3 n0 = Vector3{bottom0.x, 0, bottom0.z} * 2, n1 = Vector3{bottom1.x, 0, bottom1.z} * 2;
        b.Quad(b.Vertex(bottom0, n0), b.Vertex(bottom0 + Vector3::up(), n0), b.Vertex(bottom1 + Vector3::up(), n1),
               b.Vertex(bottom1, n1));
    }
    b.Disc(0.5f, 1);
    b.Disc(-0.5f, -1);
    return b.Take();
}

PrimitiveMesh Plane() {
    MeshBuilder b(0);
    b.Face(Vector3::up(), Vector3::forward(), 0);
    return b.Take();
}

}  // namespace

PrimitiveMesh PrimitiveMesh::Build(PrimitiveShape shape, int roundSegments) {
    // At 4 a sphere has 2 rings; at 1 it would have none, and its polar angle would divide by
    // zero.
    roundSegments = std::max(roundSegments, 4);
    switch (shape) {
    case PrimitiveShape::Box: return Box();
    case PrimitiveShape::Sphere: return Sphere(roundSegments);
    case PrimitiveShape::Cylinder: return Cylinder(roundSegments);
    case PrimitiveShape::Plane: return Plane();
    }
    return Box();
}

}  // namespace furrow
