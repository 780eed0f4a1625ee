#include "vehicle/ViewObstacles.h"

#include "platform/engine/Engine.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/vehicles/CarController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace furrow {

namespace {

// A shape thinner than this across its two larger sides (a rail, a post, a
// plant) hides little of a view.
constexpr float kLeastSide = 1;
// The camera stops this far in front of a shape: its near plane stays out.
constexpr float kMargin = 0.5f;

Vector3 Column(const Matrix4x4& m, int c) { return {m(0, c), m(1, c), m(2, c)}; }

Bounds WorldBounds(const Matrix4x4& pose) {
    Vector3 reach;
    for (int c = 0; c < 3; ++c) {
        const Vector3 axis = Column(pose, c);
        reach += Vector3{std::fabs(axis.x), std::fabs(axis.y), std::fabs(axis.z)} * 0.5f;
    }
    return Bounds::FromCenterExtents(Column(pose, 3), reach);
}

// The entry into [lo, hi] of a + t b, narrowing [enter, leave]; false once empty.
bool Slab(float a, float b, float lo, float hi, float& enter, float& leave) {
    if (std::fabs(b) < 1e-6f) return a >= lo && a <= hi;
    float t0 = (lo - a) / b, t1 = (hi - a) / b;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    return enter <= leave;
}

// Where p + t d (t in 0..1) enters the disc x² + z² <= 0.25, narrowing [enter, leave].
bool Round(const Vector3& p, const Vector3& d, bool withY, float& enter, float& leave) {
    const float a = d.x * d.x + d.z * d.z + (withY ? d.y * d.y : 0);
    const float b = 2 * (p.x * d.x + p.z * d.z + (withY ? p.y * d.y : 0));
    const float c = p.x * p.x + p.z * p.z + (withY ? p.y * p.y : 0) - 0.25f;
    if (a < 1e-9f) return c <= 0;
    const float disc = b * b - 4 * a * c;
    if (disc < 0) return false;
    const float root = std::sqrt(disc);
    enter = std::max(enter, (-b - root) / (2 * a));
    leave = std::min(leave, (-b + root) / (2 * a));
    return enter <= leave;
}

// Where the segment from p to p + d first enters the unit shape, as a share
// of its length; none when it misses it or starts inside it.
std::optional<float> Entry(PrimitiveShape shape, const Vector3& p, const Vector3& d) {
    float enter = 0, leave = 1;
    bool hit = false;
    switch (shape) {
    case PrimitiveShape::Box:
        hit = Slab(p.x, d.x, -0.5f, 0.5f, enter, leave) && Slab(p.y, d.y, -0.5f, 0.5f, enter, leave) &&
              Slab(p.z, d.z, -0.5f, 0.5f, enter, leave);
        break;
    case PrimitiveShape::Sphere: hit = Round(p, d, true, enter, leave); break;
    case PrimitiveShape::Cylinder:
        hit = Slab(p.y, d.y, -0.5f, 0.5f, enter, leave) && Round(p, d, false, enter, leave);
        break;
    case PrimitiveShape::Plane: break;
    }
    if (!hit || enter <= 0) return std::nullopt;
    return enter;
}

}  // namespace

void ViewObstacles::Collect(const Engine& engine) {
    obstacles_.clear();
    for (const MeshRenderer* mesh : engine.FindObjectsOfType<MeshRenderer>(/*includeInactive=*/true)) {
        GameObject& object = mesh->gameObject();
        if (mesh->shape() == PrimitiveShape::Plane || object.GetComponentInParent<CarController>() != nullptr ||
            object.GetComponentInParent<Rigidbody>() != nullptr)
            continue;
        const Matrix4x4 pose = LocalToWorldMatrix(object.transform());
        const Bounds bounds = WorldBounds(pose);
        std::array<float, 3> sides{bounds.size().x, bounds.size().y, bounds.size().z};
        std::sort(sides.begin(), sides.end());
        if (sides[1] < kLeastSide) continue;
        obstacles_.push_back({&object, mesh->shape(), pose.inverse(), bounds});
    }
}

Vector3 ViewObstacles::Clear(const Vector3& centre, const Vector3& wanted) const {
    const Vector3 way = wanted - centre;
    const float length = way.magnitude();
    if (length <= kMargin) return wanted;
    Bounds reach = Bounds::FromCenterExtents(centre, Vector3::zero());
    reach.Encapsulate(Bounds::FromCenterExtents(wanted, Vector3::zero()));
    float first = 1;
    for (const Obstacle& o : obstacles_) {
        const GameObject* object = o.object.get();
        if (object == nullptr || !object->activeInHierarchy() || !reach.Intersects(o.bounds)) continue;
        const Vector3 from = o.toLocal.MultiplyPoint3x4(centre);
        const Vector3 to = o.toLocal.MultiplyPoint3x4(wanted);
        if (const std::optional<float> at = Entry(o.shape, from, to - from)) first = std::min(first, *at);
    }
    if (first >= 1) return wanted;
    return centre + way * Mathf::Max(0.0f, first - kMargin / length);
}

}  // namespace furrow
