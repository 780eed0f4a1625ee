#include "catalog/Catalog.h"
#include "catalog/Palette.h"
#include "catalog/Shapes.h"
#include "platform/modelkit/ModelMaker.h"

namespace furrow {

using namespace palette;
using shapes::At;

namespace {

ModelMaker::Occlusion Wide() {
    ModelMaker::Occlusion o;
    o.reach = 3;
    return o;
}

// A red barn with a gabled roof and white trim, its floor at the origin, its
// long sides along z and its doors on the side facing -x.
Model Barn() {
    ModelMaker m("Barn");
    MeshBuilder& b = m.Mesh(m.AddNode("Walls", 0, {}));
    b.Extrude({{-5, 0}, {5, 0}, {5, 6}, {0, 9}, {-5, 6}}, 14, kBarnRed, At({}));
    b.Extrude({{-5.6f, 5.65f}, {0, 9.05f}, {0, 9.35f}, {-5.6f, 5.95f}}, 14.6f, kRoofGrey, At({}));
    b.Extrude({{5.6f, 5.65f}, {5.6f, 5.95f}, {0, 9.35f}, {0, 9.05f}}, 14.6f, kRoofGrey, At({}));
    b.BevelBox({0.2f, 4.4f, 4.2f}, 0.05f, Color{0.5f, 0.12f, 0.09f}, At({-5.02f, 2.2f, 0}));
    for (float z : {-2.1f, 2.1f}) b.BevelBox({0.3f, 4.6f, 0.25f}, 0, kTrimWhite, At({-5.05f, 2.3f, z}));
    b.BevelBox({0.3f, 0.25f, 4.45f}, 0, kTrimWhite, At({-5.05f, 4.55f, 0}));
    for (float d : {1.0f, -1.0f}) b.BevelBox({0.25f, 0.2f, 5.6f}, 0, kTrimWhite, At({-5.1f, 2.2f, 0}, {d * 38, 0, 0}));
    for (float z : {-7.02f, 7.02f}) b.BevelBox({1.4f, 1.4f, 0.2f}, 0.05f, kTrimWhite, At({0, 6.6f, z}));
    return m.Finish(Wide());
}

Model Silo() {
    ModelMaker m("Silo");
    MeshBuilder& s = m.Mesh(m.AddNode("Tower", 0, {}));
    s.Lathe({{2.5f, 0}, {2.5f, 14}, {2.3f, 14.8f}, {1.6f, 15.6f}, {0.6f, 16.0f}, {0, 16.05f}}, 14, kSiloSilver, At({}));
    for (float y : {3.0f, 7.7f, 11.5f}) s.Cylinder(2.57f, 0.35f, 14, kSteel, At({0, y, 0}), false);
    s.BevelBox({0.6f, 13, 0.12f}, 0, kMachineDark, At({0, 6.5f, -2.52f}));
    return m.Finish(Wide());
}

// A farmhouse: cream walls, a tiled roof, a door and two windows on the side
// facing -x, and a chimney.
Model House() {
    ModelMaker m("House");
    MeshBuilder& h = m.Mesh(m.AddNode("Walls", 0, {}));
    h.BevelBox({8, 5, 7}, 0.08f, kWallCream, At({0, 2.5f, 0}));
    h.Extrude({{-4.5f, 4.8f}, {4.5f, 4.8f}, {0, 7.6f}}, 7.8f, kRoofTile, At({}));
    h.BevelBox({0.12f, 2.2f, 1.1f}, 0, kWood, At({-4.02f, 1.1f, 0}));
    for (float z : {-2.0f, 2.0f}) {
        h.BevelBox({0.1f, 1.1f, 1.3f}, 0, kGlass, At({-4.02f, 3.4f, z}));
        h.BevelBox({0.2f, 0.12f, 1.5f}, 0, kTrimWhite, At({-4.05f, 2.8f, z}));
    }
    h.BevelBox({0.8f, 2.0f, 0.8f}, 0.04f, Color{0.6f, 0.3f, 0.22f}, At({1.5f, 7.2f, 2}));
    return m.Finish(Wide());
}

Model FuelStation() {
    ModelMaker m("FuelStation");
    MeshBuilder& f = m.Mesh(m.AddNode("Station", 0, {}));
    f.BevelBox({6, 0.04f, 6}, 0, kConcrete, At({0, 0.02f, 0}));
    f.BevelBox({1.2f, 0.2f, 3.2f}, 0.04f, kTrimWhite, At({0, 0.1f, 0}));
    for (float z : {-0.8f, 0.8f}) {
        f.BevelBox({0.6f, 1.5f, 0.5f}, 0.06f, kFuelRed, At({0, 0.95f, z}));
        f.BevelBox({0.62f, 0.35f, 0.3f}, 0, kTrimWhite, At({0, 1.35f, z}));
        f.BevelBox({0.08f, 0.5f, 0.08f}, 0, kMachineDark, At({0.34f, 0.9f, z}));
    }
    f.Cylinder(0.15f, 4.5f, 8, kTrimWhite, At({0, 0.2f, 0}));
    f.BevelBox({4.5f, 0.3f, 5}, 0.06f, kTrimWhite, At({0, 4.6f, 0}));
    f.BevelBox({4.6f, 0.18f, 5.1f}, 0, kFuelRed, At({0, 4.6f, 0}));
    return m.Finish(Wide());
}

// A farm gate standing open: two posts with a sign, and two leaves swung back
// along -z, each leaf its own node so it can swing.
Model Gate() {
    ModelMaker m("Gate");
    MeshBuilder& posts = m.Mesh(m.AddNode("Posts", 0, {}));
    for (float x : {-3.2f, 3.2f}) {
        posts.Cylinder(0.15f, 1.6f, 8, kWood, At({x, 0, 0}));
        posts.Cone(0.2f, 0.2f, 8, kWood, At({x, 1.6f, 0}));
    }
    posts.BevelBox({1.4f, 0.7f, 0.08f}, 0.03f, Color{0.95f, 0.88f, 0.6f}, At({-3.2f, 1.9f, 0.2f}));
    posts.BevelBox({0.08f, 0.5f, 0.08f}, 0, kWood, At({-3.2f, 1.5f, 0.2f}));
    for (float side : {-1.0f, 1.0f}) {
        const int leaf =
            m.AddNode(side < 0 ? "LeafLeft" : "LeafRight", 0, {side * 3.2f, 0, 0}, Quaternion::Euler(0, -side * 90, 0));
        MeshBuilder& l = m.Mesh(leaf);
        for (float y : {0.35f, 0.75f, 1.15f})
            l.BevelBox({2.9f, 0.12f, 0.08f}, 0, kTrimWhite, At({-side * 1.55f, y, 0}));
        for (float x : {0.15f, 2.95f}) l.BevelBox({0.12f, 1.05f, 0.1f}, 0, kTrimWhite, At({-side * x, 0.75f, 0}));
        l.BevelBox({3.1f, 0.1f, 0.08f}, 0, kTrimWhite, At({-side * 1.55f, 0.75f, 0}, {0, 0, side * 20}));
    }
    return m.Finish(Wide());
}

// One bay of post-and-rail fence, 4 m long along x, its first post at the origin.
Model Fence() {
    ModelMaker m("Fence");
    MeshBuilder& f = m.Mesh(m.AddNode("Bay", 0, {}));
    // Plain boxes: a field's fence is many bays, each drawn in full.
    for (float x : {0.0f, 4.0f}) f.BevelBox({0.18f, 1.3f, 0.18f}, 0, kWood, At({x, 0.65f, 0}));
    // Rails on the posts' face, in two halves: the shading baked at their
    // ends darkens them only beside a post, not all along.
    for (float y : {0.55f, 1.05f})
        for (float x : {1.0f, 3.0f}) f.BevelBox({2.0f, 0.14f, 0.07f}, 0, kWood, At({x, y, 0.125f}));
    return m.Finish();
}

}  // namespace

std::vector<CatalogModel> BuildingModels() {
    return {{"barn.glb", &Barn}, {"fence.glb", &Fence}, {"fuel_station.glb", &FuelStation},
            {"gate.glb", &Gate}, {"house.glb", &House}, {"silo.glb", &Silo}};
}

}  // namespace furrow
