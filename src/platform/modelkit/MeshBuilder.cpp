/*
 * Emits coloured triangles into one mesh, with each shape reduced to triangles after its points go
 * through the placement matrix. Cylinder and Cone are profiles handed to Lathe; the other shapes
 * make their own faces. All of them end in Triangle or SmoothTriangle, which drop slivers, fix the
 * winding from an outward hint and pass the corners to Add. Shapes accumulate in the same mesh,
 * and the returned reference lets calls be chained.
 */
#include "platform/modelkit/MeshBuilder.h"

#include "platform/engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace furrow {

namespace {

// Normals go through the cofactors of the placement: they stay at right
// angles to the surface under uneven scales.
Vector3 PlaceNormal(const Matrix4x4& m, Vector3 n) {
    // The matrix's first three columns, whose cross products are the cofactors. Scaling x by 2
    // turns the normal (1, 1, 0) into (1, 2, 0) before normalizing, whereas the plain matrix would
    // give (2, 1, 0), no longer at right angles to the stretched surface.
    const Vector3 x{m(0, 0), m(1, 0), m(2, 0)}, y{m(0, 1), m(1, 1), m(2, 1)}, z{m(0, 2), m(1, 2), m(2, 2)};
    const Vector3 out = Vector3::Cross(y, z) * n.x + Vector3::Cross(z, x) * n.y + Vector3::Cross(x, y) * n.z;
    return out.normalized();
}

// Angle 0 points along +z and a quarter turn along +x. Lathe uses it for normals too, passing the
// normal's outward part as the radius.
Vector3 OnCircle(float angle, float radius, float y) {
    return Vector3{std::sin(angle) * radius, y, std::cos(angle) * radius};
}

// Adding a half rounds to nearest instead of down: 0.5 gives 128. Values outside 0 to 1 are
// clamped first, so the byte cannot wrap.
std::uint8_t ToByte(float v) { return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

// A new vertex for every corner, never shared, so faces that meet at a point can keep their own
// normals and colours.
void MeshBuilder::Add(Vector3 p, Vector3 n, const Color& color) {
    mesh_.vertices.push_back(
        {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}});
    mesh_.indices.push_back(std::uint32_t(mesh_.vertices.size() - 1));
}

void MeshBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 outward, const Color& color) {
    Vector3 n = Vector3::Cross(b - a, c - a);
    // The cross product's length is twice the area. Triangles with next to none are dropped before
    // normalizing; Lathe relies on this where a radius of 0 folds one half of a quad to a line.
    if (n.sqrMagnitude() < 1e-14f) return;
    // Swapping two corners reverses the winding, and the normal is negated to match. Callers can
    // therefore list corners in either direction as long as the hint is right.
    if (Vector3::Dot(n, outward) < 0) {
        std::swap(b, c);
        n = -n;
    }
    n = n.normalized();
    Add(a, n, color);
    Add(b, n, color);
    Add(c, n, color);
}

void MeshBuilder::SmoothTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 na, Vector3 nb, Vector3 nc,
                                 const Color& color) {
    const Vector3 n = Vector3::Cross(b - a, c - a);
    if (n.sqrMagnitude() < 1e-14f) return;
    if (Vector3::Dot(n, na + nb + nc) < 0) {
        std::swap(b, c);
        // The normals must follow their corners, or b would be lit with c's normal.
        std::swap(nb, nc);
    }
    Add(a, na, color);
    Add(b, nb, color);
    Add(c, nc, color);
}

MeshBuilder& MeshBuilder::BevelBox(Vector3 size, float bevel, const Color& color, const Matrix4x4& place) {
    const float h[3] = {size.x / 2, size.y / 2, size.z / 2};
    // At most 90% of the smallest half size, so each face keeps some area: a 2x1x1 box has half
    // sizes 1, 0.5 and 0.5 and a bevel limit of 0.45.
    const float b = std::clamp(bevel, 0.0f, std::min({h[0], h[1], h[2]}) * 0.9f);
    // The corner of the face across `axis`, on the side given by the signs.
    const auto point = [&](int axis, const int s[3]) {
        float c[3];
        // Full half size across the face, shortened by the bevel along it: for a 2x2x2 box with
        // bevel 0.2, the + + + corner of the x face is (1, 0.8, 0.8).
        for (int i = 0; i < 3; ++i) c[i] = float(s[i]) * (i == axis ? h[i] : h[i] - b);
        return place.MultiplyPoint3x4({c[0], c[1], c[2]});
    };
    // The box is convex, so the direction from its placed centre to a face's middle serves as the
    // outward hint.
    const Vector3 centre = place.MultiplyPoint3x4({});
    const auto quad = [&](Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
        const Vector3 out = (p0 + p1 + p2 + p3) * 0.25f - centre;
        Triangle(p0, p1, p2, out, color);
        Triangle(p0, p2, p3, out, color);
    };
    for (int axis = 0; axis < 3; ++axis)
        for (int side : {-1, 1}) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            Vector3 p[4];
            // In order round the face; quad splits along the first to third corner, so a crossed
            // order would fold it.
            const int corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int k = 0; k < 4; ++k) {
                int s[3];
                s[axis] = side;
                s[u] = corners[k][0];
                s[v] = corners[k][1];
                p[k] = point(axis, s);
            }
            quad(p[0], p[1], p[2], p[3]);
        }
    // Without a bevel the six faces already meet, and the strips and corners would have no area.
    // With one, 6 faces, 12 edge strips and 8 corners come to 12 + 24 + 8 = 44 triangles.
    if (b <= 0) return *this;
    // The bevels along each edge, between the two faces that meet there.
    for (int along = 0; along < 3; ++along) {
        const int a1 = (along + 1) % 3, a2 = (along + 2) % 3;
        for (int s1 : {-1, 1})
            for (int s2 : {-1, 1}) {
                // The two ends of one edge: the signs agree across it and differ along it.
                int lo[3], hi[3];
                lo[a1] = hi[a1] = s1;
                lo[a2] = hi[a2] = s2;
                lo[along] = -1;
                hi[along] = 1;
                quad(point(a1, lo), point(a1, hi), point(a2, hi), point(a2, lo));
            }
    }
    // A small triangle at each corner.
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            for (int sz : {-1, 1}) {
                // Each of the three faces meeting here has its own point for the same signs, and
                // together they close the gap.
                const int s[3] = {sx, sy, sz};
                const Vector3 p0 = point(0, s), p1 = point(1, s), p2 = point(2, s);
                Triangle(p0, p1, p2, (p0 + p1 + p2) * (1.0f / 3) - centre, color);
            }
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, int segments, const Color& color, const Matrix4x4& place,
                                   bool caps) {
    std::vector<Vector2> profile;
    // Starting and ending on the axis makes the flat discs. Capped with 12 segments, the wall
    // takes 24 triangles and each disc 12, as the other half of its quads collapses: 48 in all.
    if (caps) profile.push_back({0, 0});
    profile.push_back({radius, 0});
    profile.push_back({radius, height});
    if (caps) profile.push_back({0, height});
    return Lathe(profile, segments, color, place);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, int segments, const Color& color, const Matrix4x4& place) {
    // The first stretch, from the axis out to the radius, is the base disc; the second is the
    // slanted side.
    return Lathe({{0, 0}, {radius, 0}, {0, height}}, segments, color, place);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vector2>& profile, int segments, const Color& color,
                                const Matrix4x4& place) {
    // Fewer than three segments would enclose no volume.
    segments = std::max(segments, 3);
    const float step = 2 * Mathf::PI / float(segments);
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vector2 p = profile[i], q = profile[i + 1];
        // The profile's outward normal: its direction turned a quarter away from the axis.
        const Vector2 d = q - p;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // A repeated profile point has no direction to take a normal from.
        if (length <= 0) continue;
        // Going up at a constant radius, d = (0, 1) gives n = (1, 0), away from the axis; going
        // outward, (1, 0) gives (0, -1), facing down. This is why the profile must run from the
        // bottom up.
        const Vector2 n{d.y / length, -d.x / length};
        // A flat ring (a cap or a step) is flat-shaded; a slanted or upright one is smooth round the axis.
        const bool flat = std::abs(n.x) < 0.05f;
        for (int s = 0; s < segments; ++s) {
            const float a0 = step * float(s), a1 = step * float(s + 1);
            const Vector3 p0 = place.MultiplyPoint3x4(OnCircle(a0, p.x, p.y)),
                          p1 = place.MultiplyPoint3x4(OnCircle(a1, p.x, p.y)),
                          q0 = place.MultiplyPoint3x4(OnCircle(a0, q.x, q.y)),
                          q1 = place.MultiplyPoint3x4(OnCircle(a1, q.x, q.y));
            const Vector3 n0 = PlaceNormal(place, OnCircle(a0, n.x, n.y)),
                          n1 = PlaceNormal(place, OnCircle(a1, n.x, n.y));
            if (flat) {
                // Serves as the facing hint alone; Triangle works out the stored normal from the
                // corners.
                const Vector3 up = PlaceNormal(place, {0, n.y, 0});
                Triangle(p0, p1, q1, up, color);
                Triangle(p0, q1, q0, up, color);
                continue;
            }
            // Both ends of a stretch share the normal at the same angle, and the next segment
            // starts with this one's n1, so the shading runs on round the axis. Separate stretches
            // keep their own normals, which leaves a crease between them.
            SmoothTriangle(p0, p1, q1, n0, n1, n1, color);
            SmoothTriangle(p0, q1, q0, n0, n1, n0, color);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vector2>& outline, float depth, const Color& color,
                                  const Matrix4x4& place) {
    if (outline.size() < 3) return *this;
    Vector2 middle;
    // The average of the corners lies inside a convex outline, so going from it to an edge's
    // middle leads outward.
    for (const Vector2& p : outline) middle = middle + p;
    middle = middle * (1.0f / float(outline.size()));
    const float z = depth / 2;
    const auto at = [&](Vector2 p, float side) { return place.MultiplyPoint3x4({p.x, p.y, side}); };
    for (float side : {-z, z}) {
        const Vector3 out = PlaceNormal(place, {0, 0, side});
        // A fan from the first corner: n corners give n - 2 triangles per cap, which fits convex
        // outlines. A rectangle takes 4 for its caps and 8 for its sides.
        for (std::size_t i = 1; i + 1 < outline.size(); ++i)
            Triangle(at(outline[0], side), at(outline[i], side), at(outline[i + 1], side), out, color);
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The remainder joins the last corner back to the first, closing the side wall.
        const Vector2 p = outline[i], q = outline[(i + 1) % outline.size()];
        const Vector2 edgeMiddle = (p + q) * 0.5f - middle;
        const Vector3 out = PlaceNormal(place, {edgeMiddle.x, edgeMiddle.y, 0});
        Triangle(at(p, -z), at(q, -z), at(q, z), out, color);
        Triangle(at(p, -z), at(q, z), at(p, z), out, color);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Card(Vector3 a, Vector3 b, Vector3 c, Vector3 d, const Color& color, const Matrix4x4& place) {
    const Vector3 pa = place.MultiplyPoint3x4(a), pb = place.MultiplyPoint3x4(b), pc = place.MultiplyPoint3x4(c),
                  pd = place.MultiplyPoint3x4(d);
    const Vector3 n = Vector3::Cross(pb - pa, pc - pa);
    // The same two triangles are added once per facing, and Triangle reverses the winding for one
    // of them, so neither side is culled. The corners must go round the quad in order, as it is
    // split from a to c.
    for (const Vector3& facing : {n, -n}) {
        Triangle(pa, pb, pc, facing, color);
        Triangle(pa, pc, pd, facing, color);
    }
    return *this;
}

}  // namespace furrow
