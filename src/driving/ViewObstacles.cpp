#include "driving/ViewObstacles.h"

#include "platform/engine/Engine.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/models/ModelBounds.h"
#include "platform/models/ModelRenderer.h"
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
// The camera stops this far in front of a shape, and keeps the edges of its
// near plane this far clear of one beside its line of sight.
constexpr float kMargin = 0.5f;
constexpr float kEdge = 0.5f;
// Blocked too near the machine, the camera tries looking down this many
// degrees more steeply, this many times, up to nearly straight down.
constexpr float kRiseStep = 12;
constexpr int kRises = 7;
constexpr float kSteepest = 85;
// No part of a machine lies further than this from its origin.
constexpr float kMachineReach = 12;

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

void ViewObstacles::Collect(const Engine& engine, const GameObject& followed) {
    obstacles_.clear();
    const auto keep = [this](Obstacle o) {
        o.bounds = WorldBounds(PoseOf(o));
        std::array<float, 3> sides{o.bounds.size().x, o.bounds.size().y, o.bounds.size().z};
        std::sort(sides.begin(), sides.end());
        if (sides[1] < kLeastSide) return;
        o.toLocal = PoseOf(o).inverse();
        obstacles_.push_back(o);
    };
    for (MeshRenderer* mesh : engine.FindObjectsOfType<MeshRenderer>(/*includeInactive=*/true)) {
        GameObject& object = mesh->gameObject();
        CarController* machine = object.GetComponentInParent<CarController>();
        // A see-through shape of no machine (the ghost of a best run) hides no view.
        if (mesh->shape() == PrimitiveShape::Plane || (machine == nullptr && mesh->color().a < 1) ||
            object.transform().IsChildOf(followed.transform()) ||
            (machine == nullptr && object.GetComponentInParent<Rigidbody>() != nullptr))
            continue;
        keep({&object, nullptr, machine ? &machine->gameObject() : nullptr, mesh->shape(), {}, {}, {}});
    }
    // A model stands in as the box around it; one with a trigger volume (a
    // gate, a fuel station, a crop) is a place to drive into, not a wall.
    for (ModelRenderer* model : engine.FindObjectsOfType<ModelRenderer>(/*includeInactive=*/true)) {
        GameObject& object = model->gameObject();
        CarController* machine = object.GetComponentInParent<CarController>();
        const Collider* volume = object.GetComponent<Collider>();
        if (model->seeThrough() || object.transform().IsChildOf(followed.transform()) ||
            (volume && volume->isTrigger()) ||
            (machine == nullptr && object.GetComponentInParent<Rigidbody>() != nullptr))
            continue;
        if (const std::optional<ModelBox> rest = RestBounds(*model))
            keep({&object,
                  nullptr,
                  machine ? &machine->gameObject() : nullptr,
                  PrimitiveShape::Box,
                  {},
                  {},
                  model,
                  *rest});
    }
    for (CarController* car : engine.FindObjectsOfType<CarController>(/*includeInactive=*/true)) {
        if (&car->gameObject() == &followed) continue;
        for (Collider* volume : car->gameObject().GetComponentsInChildren<Collider>(/*includeInactive=*/true))
            if (!volume->isTrigger())
                keep({&volume->gameObject(), volume, &car->gameObject(), PrimitiveShape::Box, {}, {}, {}});
    }
}

Matrix4x4 ViewObstacles::PoseOf(const Obstacle& o) {
    if (const ModelRenderer* model = o.model.get()) return ModelBoxPose(model->transform(), o.rest);
    const Collider* volume = o.volume.get();
    if (volume == nullptr) return LocalToWorldMatrix(o.object->transform());
    const WorldShape shape = volume->worldShape();
    Matrix4x4 pose = Matrix4x4::identity();
    for (int c = 0; c < 3; ++c) {
        const Vector3 axis =
            shape.axes[c] * (shape.kind == WorldShape::Kind::Sphere ? 2 * shape.radius : 2 * shape.halfExtents[c]);
        pose(0, c) = axis.x, pose(1, c) = axis.y, pose(2, c) = axis.z;
    }
    pose(0, 3) = shape.center.x, pose(1, 3) = shape.center.y, pose(2, 3) = shape.center.z;
    return pose;
}

std::vector<ViewObstacles::Placed> ViewObstacles::PlaceWithin(const Bounds& around) const {
    std::vector<Placed> placed;
    for (const Obstacle& o : obstacles_) {
        const GameObject* object = o.object.get();
        if (object == nullptr || !object->activeInHierarchy() || (o.volume && !o.volume->enabled())) continue;
        if (!o.moves()) {
            if (around.Intersects(o.bounds)) placed.push_back({o.toLocal, o.bounds, o.shape});
            continue;
        }
        // A machine far off is passed over whole, before any of its parts is posed.
        const GameObject* machine = o.machine.get();
        if (machine == nullptr || !around.Intersects(Bounds::FromCenterExtents(machine->transform().position(),
                                                                               Vector3::one() * kMachineReach)))
            continue;
        const Matrix4x4 pose = PoseOf(o);
        const Bounds bounds = WorldBounds(pose);
        if (!around.Intersects(bounds)) continue;
        const bool round = o.volume && o.volume->worldShape().kind == WorldShape::Kind::Sphere;
        placed.push_back({pose.inverse(), bounds, round ? PrimitiveShape::Sphere : o.shape});
    }
    return placed;
}

float ViewObstacles::FirstEntryOfView(const std::vector<Placed>& placed, const Vector3& centre, const Vector3& wanted) {
    // The view's edges as well as its middle: a roof just over the line
    // would still cut into the top of the picture.
    const Vector3 way = wanted - centre;
    const Vector3 across = Vector3::Cross(Vector3::up(), way).normalized() * kEdge;
    const Vector3 up = Vector3::Cross(way, across).normalized() * kEdge;
    float first = 1;
    for (const Vector3& edge : {Vector3::zero(), across + up, across - up, up - across, -across - up}) {
        const Vector3 end = wanted + edge;
        Bounds reach = Bounds::FromCenterExtents(centre, Vector3::zero());
        reach.Encapsulate(Bounds::FromCenterExtents(end, Vector3::zero()));
        for (const Placed& p : placed) {
            if (!reach.Intersects(p.bounds)) continue;
            const Vector3 from = p.toLocal.MultiplyPoint3x4(centre);
            if (const std::optional<float> at = Entry(p.shape, from, p.toLocal.MultiplyPoint3x4(end) - from))
                first = std::min(first, *at);
        }
    }
    return first;
}

Vector3 ViewObstacles::Clear(const Vector3& centre, const Vector3& wanted, float closest) const {
    const Vector3 way = wanted - centre;
    const float length = way.magnitude();
    const Vector3 flat = Vector3{way.x, 0, way.z}.normalized();
    if (length <= kMargin || flat == Vector3::zero()) return wanted;
    // Every spot tried lies this far from the centre, its edges a little further.
    const float around = length + 2 * kEdge;
    const std::vector<Placed> placed = PlaceWithin(Bounds::FromCenterExtents(centre, {around, around, around}));
    if (placed.empty()) return wanted;
    const float elevation = std::atan2(way.y, Vector3{way.x, 0, way.z}.magnitude()) * Mathf::Rad2Deg;
    std::optional<Vector3> pulledIn;
    for (int rise = 0; rise <= kRises; ++rise) {
        // Each try looks down on the machine more steeply, over what is in the way.
        const float angle = Mathf::Min(elevation + float(rise) * kRiseStep, kSteepest) * Mathf::Deg2Rad;
        const Vector3 spot = centre + (flat * std::cos(angle) + Vector3::up() * std::sin(angle)) * length;
        const float first = FirstEntryOfView(placed, centre, spot);
        if (first >= 1) return rise == 0 ? wanted : spot;
        const float keep = Mathf::Max(0.0f, first * length - kMargin);
        const Vector3 inFront = centre + (spot - centre) * (keep / length);
        if (keep >= closest) return inFront;
        if (!pulledIn) pulledIn = inFront;
    }
    return *pulledIn;
}

}  // namespace furrow
