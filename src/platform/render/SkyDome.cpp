/*
 * Lays out a grid of unit directions, ring by ring from straight up, and joins neighbouring rings
 * with two triangles per cell.
 */
#include "platform/render/SkyDome.h"

#include "platform/engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace furrow {

PrimitiveMesh SkyDome::Build(int segments, int rings, float lowestDegrees) {
    segments = std::max(segments, 4);
    rings = std::max(rings, 2);
    // 90 gives 180 degrees, a whole sphere; 0 gives 90, the upper half.
    const float reach = (90 + std::clamp(lowestDegrees, -90.0f, 90.0f)) * Mathf::Deg2Rad;
    PrimitiveMesh mesh;
    for (int i = 0; i <= rings; ++i) {
        const float polar = reach * float(i) / float(rings);  // from straight up
        // The last column repeats the first, so a ring holds segments + 1 vertices, the stride
        // index() counts with.
        for (int j = 0; j <= segments; ++j) {
            const float around = 2 * Mathf::PI * float(j) / float(segments);
            const float x = std::sin(polar) * std::cos(around), y = std::cos(polar),
                        z = std::sin(polar) * std::sin(around);
            mesh.vertices.push_back({{x, y, z}, {-x, -y, -z}});
        }
    }
    // Indices are 16 bits wide: (rings + 1) * (segments + 1) may not exceed 65536.
    const auto index = [&](int i, int j) { return std::uint16_t(i * (segments + 1) + j); };
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            mesh.indices.insert(mesh.indices.end(), {index(i, j), index(i + 1, j), index(i + 1, j + 1)});
            mesh.indices.insert(mesh.indices.end(), {index(i, j), index(i + 1, j + 1), index(i, j + 1)});
        }
    return mesh;
}

}  // namespace furrow
