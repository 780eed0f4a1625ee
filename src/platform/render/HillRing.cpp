/*
 * Computes the height of a hill ring at a radius and angle, and samples it on a grid to build an
 * indexed mesh with normals. Build takes both its vertices and its slopes from HeightAt, so shape
 * and shading agree.
 */
#include "platform/render/HillRing.h"

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector3.h"

#include <algorithm>
#include <cmath>

namespace furrow {

namespace {

// Eases from 0 to 1 with a level start and end; `from` and `to` must differ.
float SmoothStep(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

// The waves use whole multiples of the angle, so the height meets itself after a full turn. Crest,
// ripple and rise do not exceed 1, which keeps the result at or below kHighestCrest. At radius 1
// rise is 0, leaving exactly kInnerEdgeHeight.
float HillRing::HeightAt(float radius, float angle) {
    const float t = std::clamp((radius - 1) / (kOuterRadius - 1), 0.0f, 1.0f);
    // A few waves of unrelated lengths round the ring, so no two crests look alike.
    const float crest = 0.6f + 0.22f * std::sin(3 * angle + 1.0f) + 0.12f * std::sin(7 * angle + 2.3f) +
                        0.06f * std::sin(13 * angle + 0.4f);
    const float ripple = 0.85f + 0.15f * std::sin(t * 9 + angle * 5);
    const float rise = SmoothStep(0, 0.5f, t) * (1 - 0.35f * SmoothStep(0.65f, 1, t));
    return kInnerEdgeHeight + (kHighestCrest - kInnerEdgeHeight) * rise * crest * ripple;
}

PrimitiveMesh HillRing::Build(int rings, int segments) {
    rings = std::max(rings, 1);
    segments = std::max(segments, 8);
    PrimitiveMesh mesh;
    const auto point = [](float radius, float angle) {
        return Vector3{radius * std::cos(angle), HeightAt(radius, angle), radius * std::sin(angle)};
    };
    for (int i = 0; i <= rings; ++i)
        for (int j = 0; j <= segments; ++j) {
            const float radius = 1 + (kOuterRadius - 1) * float(i) / float(rings);
            const float angle = 2 * Mathf::PI * float(j) / float(segments);
            const Vector3 at = point(radius, angle);
            // Across the slope from small steps out and round the ring.
            const float step = 0.01f;
            const Vector3 outwards = point(radius + step, angle) - point(radius - step, angle);
            const Vector3 around = point(radius, angle + step) - point(radius, angle - step);
            Vector3 normal = Vector3::Cross(around, outwards).normalized();
            // Keeps the normal pointing up whichever way the cross product came out.
            if (normal.y < 0) normal = normal * -1.0f;
            mesh.vertices.push_back({{at.x, at.y, at.z}, {normal.x, normal.y, normal.z}});
        }
    // Each ring has segments + 1 vertices, the last repeating the first's place to close the seam.
    // Indices are 16-bit, so (rings + 1) * (segments + 1) may not exceed 65536.
    const auto index = [&](int i, int j) { return std::uint16_t(i * (segments + 1) + j); };
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            // With 8 segments the first quad becomes 0, 1, 10 and 0, 10, 9, both wound to face up.
            mesh.indices.insert(mesh.indices.end(), {index(i, j), index(i, j + 1), index(i + 1, j + 1)});
            mesh.indices.insert(mesh.indices.end(), {index(i, j), index(i + 1, j + 1), index(i + 1, j)});
        }
    return mesh;
}

}  // namespace furrow
