#pragma once

#include "platform/engine/graphics/Matrix4x4.h"
#include "platform/engine/math/Color.h"
#include "platform/modelkit/MeshBuilder.h"

namespace furrow::shapes {

// A placement: moved to `position`, turned by Euler degrees, scaled.
inline Matrix4x4 At(Vector3 position, Vector3 degrees = {}, Vector3 scale = {1, 1, 1}) {
    return Matrix4x4::TRS(position, Quaternion::Euler(degrees), scale);
}

// A wheel about its own origin with its axle along x: a rounded tyre, a rim
// and a hub with spokes, which show it turning; `place` moves it elsewhere.
void Wheel(MeshBuilder& mesh, float radius, float width, const Color& rim,
           const Matrix4x4& place = Matrix4x4::identity());
// A cab of corner posts, glass all round and a roof, standing on `base` (the middle of its floor).
void Cab(MeshBuilder& mesh, Vector3 base, Vector3 size, const Color& frame, const Color& roof);
// A pair of lamps facing forward (+z) or back, either side of x = 0.
void LampPair(MeshBuilder& mesh, Vector3 middle, float apart, Vector3 size, const Color& color);
// A drawbar reaching forward from `from` for `length`.
void Drawbar(MeshBuilder& mesh, Vector3 from, float length);

}  // namespace furrow::shapes
