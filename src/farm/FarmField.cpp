#include "farm/FarmField.h"

#include "platform/engine/Engine.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/minimap/MinimapArea.h"
#include "platform/models/ModelRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace furrow {

namespace {

// Heights over the ground, low to high, so no two flat layers fight.
constexpr float kSoilHeight = 0.008f, kTraceHeight = 0.013f, kRowHeight = 0.017f;
constexpr float kRowWidth = 0.18f;
// One bay of the fence model: a post at its origin and one 4 m along its x, rails between.
const char* const kFenceModel = "models/fence.glb";
constexpr float kBayLength = 4;
const Color kOutlineColor{0.95, 0.85, 0.35};
const Color kFenceMapColor{0.2, 0.3, 0.12, 0.55};
const Color kGateMapColor{0.95, 0.6, 0.15};

GameObject& Flat(Engine& engine, GameObject& parent, const char* name, float x, float z, float height, float sizeX,
                 float sizeZ, const Color& color) {
    GameObject& o = engine.CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition({x, height, z});
    o.transform().SetLocalScale({sizeX, 1, sizeZ});
    MeshRenderer& mesh = *o.AddComponent<MeshRenderer>();
    mesh.SetShape(PrimitiveShape::Plane);
    mesh.SetColor(color);
    return o;
}

void MapArea(GameObject& object, float sizeX, float sizeZ, const Color& color, bool filled) {
    MinimapArea& area = *object.AddComponent<MinimapArea>();
    area.size = {sizeX, sizeZ};
    area.color = color;
    area.filled = filled;
}

// The smallest gap between distinct values: the spacing of an item grid's
// columns or rows; `fallback` for a single column or row.
float Spacing(std::vector<float> values, float fallback) {
    std::sort(values.begin(), values.end());
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < values.size(); ++i)
        if (const float d = values[i] - values[i - 1]; d > 0.05f) best = std::min(best, d);
    return best == std::numeric_limits<float>::max() ? fallback : best;
}

}  // namespace

Vector3 FarmField::ToField(const Vector3& world) const {
    Vector3 local = transform().InverseTransformPoint(world);
    local.y = world.y;
    return local;
}

Vector3 FarmField::ToWorld(float x, float z) const {
    Vector3 world = transform().TransformPoint({x, 0, z});
    world.y = 0;
    return world;
}

int FarmField::LaneOf(float x) const {
    if (laneWidth <= 0) return -1;
    const float from = x + width() / 2;
    if (from < 0 || from >= width()) return -1;
    return std::min(lanes - 1, int(from / laneWidth));
}

bool FarmField::InsideField(const Vector3& local) const {
    return std::fabs(local.x) <= width() / 2 && local.z >= 0 && local.z <= length;
}

bool FarmField::InsideFence(const Vector3& local) const {
    return std::fabs(local.x) < width() / 2 + headland && local.z > -headland && local.z < length + headland;
}

bool FarmField::GateOpening(Opening& out) const {
    const GameObject* g = gate.get();
    if (g == nullptr) return false;
    const Vector3 at = ToField(g->transform().position());
    const float halfX = width() / 2 + headland;
    // The side the gate stands nearest to, within a few metres of it.
    const float distances[] = {std::fabs(at.z + headland), std::fabs(at.z - length - headland), std::fabs(at.x + halfX),
                               std::fabs(at.x - halfX)};
    const int side = int(std::min_element(std::begin(distances), std::end(distances)) - std::begin(distances));
    if (distances[side] > kGateGap / 2) return false;
    out = {side, side < 2 ? at.x : at.z};
    return true;
}

void FarmField::Start() { Dress(); }

void FarmField::Dress() {
    // Beside the field under its parent, so it shows and hides with the level
    // and the field's children stay its items.
    GameObject& dressing = engine().CreateObject(gameObject().name() + "Dressing", transform().parent());
    dressing.transform().SetPositionAndRotation(ToWorld(0, 0), transform().rotation());

    std::vector<float> xs, zs;
    for (const Transform* child : transform().children()) {
        xs.push_back(child->localPosition().x);
        zs.push_back(child->localPosition().z);
    }
    cellWidth_ = Spacing(xs, laneWidth);
    cellLength_ = Spacing(zs, 1);

    const float outerX = width() + 2 * headland, outerZ = length + 2 * headland;
    // The headland is the ground itself (another layer over it would cost a
    // software renderer its fill); on the radar it is the fenced area.
    GameObject& headlands = engine().CreateObject("Headland", &dressing.transform());
    headlands.transform().SetLocalPosition({0, 0, length / 2});
    MapArea(headlands, outerX, outerZ, kFenceMapColor, true);
    GameObject& soil = Flat(engine(), dressing, "FieldSoil", 0, length / 2, kSoilHeight, width(), length, groundColor);
    MapArea(soil, width(), length, kOutlineColor, false);
    BuildFence(dressing);
    LayTraces(dressing);
}

void FarmField::BuildFence(GameObject& dressing) {
    const float halfX = width() / 2 + headland, nearZ = -headland, farZ = length + headland;
    Opening opening;
    const bool open = GateOpening(opening);
    struct Side {
        Vector3 from, to;
    };
    const Side sides[] = {{{-halfX, 0, nearZ}, {halfX, 0, nearZ}},
                          {{-halfX, 0, farZ}, {halfX, 0, farZ}},
                          {{-halfX, 0, nearZ}, {-halfX, 0, farZ}},
                          {{halfX, 0, nearZ}, {halfX, 0, farZ}}};
    for (int s = 0; s < 4; ++s) {
        const Vector3 from = sides[s].from, to = sides[s].to;
        const bool alongX = s < 2;
        const float a = alongX ? from.x : from.z, b = alongX ? to.x : to.z;
        // One run of fence, or two either side of the gate.
        std::vector<std::pair<float, float>> runs;
        if (open && opening.side == s) {
            runs.push_back({a, opening.at - kGateGap / 2});
            runs.push_back({opening.at + kGateGap / 2, b});
        } else {
            runs.push_back({a, b});
        }
        // The bays of a run stretch or squeeze a little to fill it; every
        // bay is the one model, so the renderer draws them all at once.
        const Quaternion along = alongX ? Quaternion::identity() : Quaternion::Euler(0, -90, 0);
        for (auto [start, end] : runs) {
            if (end - start < 0.5f) continue;
            const int bays = std::max(1, int(std::lround((end - start) / kBayLength)));
            const float bay = (end - start) / float(bays);
            for (int i = 0; i < bays; ++i) {
                const float t = start + bay * float(i);
                GameObject& o = engine().CreateObject("FenceBay", &dressing.transform());
                o.transform().SetLocalPosition(alongX ? Vector3{t, 0, from.z} : Vector3{from.x, 0, t});
                o.transform().SetLocalRotation(along);
                o.transform().SetLocalScale({bay / kBayLength, 1, 1});
                ModelRenderer& model = *o.AddComponent<ModelRenderer>();
                model.SetModel(kFenceModel);
                model.SetSeeThrough(true);
            }
        }
    }
    if (open) {
        const Vector3 at = opening.side < 2 ? Vector3{opening.at, 0, opening.side == 0 ? nearZ : farZ}
                                            : Vector3{opening.side == 2 ? -halfX : halfX, 0, opening.at};
        GameObject& mark = engine().CreateObject("GateOnMap", &dressing.transform());
        mark.transform().SetLocalPosition({at.x, 0, at.z});
        MapArea(mark, opening.side < 2 ? kGateGap : 1.5f, opening.side < 2 ? 1.5f : kGateGap, kGateMapColor, true);
    }
}

// Each item's trace is made with the field, hidden: working an item only
// shows it, so the work changes no object of the scene.
void FarmField::LayTraces(GameObject& dressing) {
    for (const Transform* child : transform().children()) {
        const Vector3 at = ToField(child->position());
        GameObject& tile =
            Flat(engine(), dressing, "WorkedGround", at.x, at.z, kTraceHeight, cellWidth_, cellLength_, traceColor);
        MapArea(tile, cellWidth_, cellLength_, traceColor, true);
        if (rowColor.a > 0) {
            GameObject& row = engine().CreateObject("WorkedRow", &tile.transform());
            row.transform().SetLocalPosition({0, kRowHeight - kTraceHeight, 0});
            row.transform().SetLocalScale({kRowWidth / cellWidth_, 1, 1});
            MeshRenderer& mesh = *row.AddComponent<MeshRenderer>();
            mesh.SetShape(PrimitiveShape::Plane);
            mesh.SetColor(rowColor);
        }
        tile.SetActive(false);
        traces_.emplace(&child->gameObject(), Ref<GameObject>(&tile));
    }
}

void FarmField::Worked(const GameObject& item) {
    ++workedItems_;
    const auto trace = traces_.find(&item);
    if (trace == traces_.end()) return;
    if (GameObject* tile = trace->second.get()) tile->SetActive(true);
}

FURROW_REGISTER(FarmField, [](auto& t) {
    t.Field("lanes", &FarmField::lanes);
    t.Field("laneWidth", &FarmField::laneWidth);
    t.Field("length", &FarmField::length);
    t.Field("headland", &FarmField::headland);
    t.Field("gate", &FarmField::gate);
    t.Field("groundColor", &FarmField::groundColor);
    t.Field("traceColor", &FarmField::traceColor);
    t.Field("rowColor", &FarmField::rowColor);
});

}  // namespace furrow
