#include "catalog/Catalog.h"
#include "catalog/Palette.h"
#include "catalog/Shapes.h"
#include "platform/modelkit/ModelMaker.h"

namespace furrow {

using namespace palette;
using shapes::At;

namespace {

// A street lamp 6 m tall, its foot at the origin and its arm reaching 1.5 m
// along +x to a head with the bulb underneath. The scene hangs the lamp's
// light just under the bulb, which then glows at night.
Model StreetLamp() {
    ModelMaker m("StreetLamp");
    MeshBuilder& l = m.Mesh(m.AddNode("Post", 0, {}));
    l.Cylinder(0.16f, 0.45f, 6, kLampGrey, At({}));
    l.Lathe({{0.1f, 0.45f}, {0.07f, 6.0f}, {0, 6.02f}}, 6, kLampGrey, At({}));
    l.BevelBox({1.6f, 0.1f, 0.1f}, 0, kLampGrey, At({0.75f, 5.92f, 0}));
    l.BevelBox({0.75f, 0.06f, 0.06f}, 0, kLampGrey, At({0.32f, 5.68f, 0}, {0, 0, 34}));
    l.BevelBox({0.72f, 0.16f, 0.38f}, 0.03f, kLampGrey, At({1.5f, 5.88f, 0}));
    l.BevelBox({0.58f, 0.04f, 0.28f}, 0, kHeadlight, At({1.5f, 5.79f, 0}));
    return m.Finish();
}

// A farmer 1.9 m tall in a straw hat, red shirt and denim, his feet at the
// origin and facing +z, the way he walks.
Model Farmer() {
    ModelMaker m("Farmer");
    MeshBuilder& f = m.Mesh(m.AddNode("Figure", 0, {}));
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 0.1f;
        f.BevelBox({0.15f, 0.1f, 0.26f}, 0, kBootBrown, At({x, 0.05f, 0.03f}));
        f.BevelBox({0.15f, 0.82f, 0.18f}, 0, kDenim, At({x, 0.51f, 0}));
        f.BevelBox({0.12f, 0.58f, 0.14f}, 0, kShirtRed, At({side * 0.3f, 1.17f, 0}, {0, 0, side * 7}));
        f.BevelBox({0.1f, 0.1f, 0.1f}, 0, kSkin, At({side * 0.34f, 0.84f, 0}));
        // The bib's straps over the shoulders, as cards on the shirt.
        for (float z : {0.131f, -0.131f})
            f.Card({x - 0.03f, 1.12f, z}, {x + 0.03f, 1.12f, z}, {x + 0.03f, 1.5f, z}, {x - 0.03f, 1.5f, z}, kDenim,
                   At({}));
    }
    f.BevelBox({0.46f, 0.6f, 0.26f}, 0.05f, kShirtRed, At({0, 1.2f, 0}));
    f.Card({-0.17f, 0.92f, 0.131f}, {0.17f, 0.92f, 0.131f}, {0.17f, 1.2f, 0.131f}, {-0.17f, 1.2f, 0.131f}, kDenim,
           At({}));
    f.Lathe({{0, 1.5f}, {0.07f, 1.5f}, {0.13f, 1.6f}, {0.13f, 1.72f}, {0, 1.8f}}, 6, kSkin, At({}));
    f.Cylinder(0.3f, 0.03f, 10, kStraw, At({0, 1.75f, 0}));
    f.Lathe({{0.15f, 1.78f}, {0.13f, 1.9f}, {0, 1.92f}}, 8, kStraw, At({}));
    f.Cylinder(0.152f, 0.04f, 8, kSeedBrown, At({0, 1.78f, 0}), false);
    return m.Finish();
}

// A white tower mill 18 m tall, its foot at the origin, with four lattice
// sails on the side facing -z; the sails are a node of their own, turning
// about z through the hub.
Model Windmill() {
    ModelMaker m("Windmill");
    MeshBuilder& t = m.Mesh(m.AddNode("Tower", 0, {}));
    t.Lathe({{1.5f, 0}, {1.05f, 17.2f}, {0, 17.2f}}, 8, kMillWhite, At({}));
    t.Lathe({{1.2f, 17.2f}, {1.15f, 17.8f}, {0.7f, 18.8f}, {0, 19.1f}}, 8, kRoofGrey, At({}));
    // Just proud of the tapering wall: its radius at a height, plus a little.
    const auto front = [](float y) { return -(1.53f - 0.45f * y / 17.2f); };
    t.Card({-0.45f, 0, front(0)}, {0.45f, 0, front(0)}, {0.45f, 2.1f, front(2.1f)}, {-0.45f, 2.1f, front(2.1f)}, kWood,
           At({}));
    for (float y : {6.0f, 11.5f})
        t.Card({-0.3f, y, front(y)}, {0.3f, y, front(y)}, {0.3f, y + 0.9f, front(y + 0.9f)},
               {-0.3f, y + 0.9f, front(y + 0.9f)}, kWindowDark, At({}));
    t.Cylinder(0.25f, 1.2f, 6, kMachineDark, At({0, 18, -0.3f}, {-90, 0, 0}));
    MeshBuilder& s = m.Mesh(m.AddNode("Sails", 0, {0, 18, -1.4f}));
    s.Cylinder(0.45f, 0.4f, 8, kMachineDark, At({0, 0, 0.1f}, {-90, 0, 0}));
    for (int sail = 0; sail < 4; ++sail) {
        const Matrix4x4 arm = At({}, {0, 0, 30.0f + 90.0f * float(sail)});
        s.BevelBox({0.18f, 7, 0.12f}, 0, kWood, arm * At({0, 3.6f, 0}));
        s.Card({0.1f, 1.2f, 0}, {1.1f, 1.2f, 0}, {1.1f, 7, 0}, {0.1f, 7, 0}, kMillWhite, arm);
        for (float y : {2.6f, 4.1f, 5.6f}) s.BevelBox({1.0f, 0.06f, 0.06f}, 0, kWood, arm * At({0.6f, y, -0.04f}));
    }
    ModelMaker::Occlusion o;
    o.reach = 2;
    return m.Finish(o);
}

// A town's clock tower: a stone shaft 6 m square, a clock on each face under
// the cornice and a tiled pyramid roof, 40 m to the top, its foot at the origin.
Model ClockTower() {
    ModelMaker m("ClockTower");
    MeshBuilder& t = m.Mesh(m.AddNode("Tower", 0, {}));
    constexpr float kSide = 6, kShaft = 30, kStage = 6.4f;
    t.BevelBox({kSide, kShaft, kSide}, 0, kClockStone, At({0, kShaft / 2, 0}));
    t.BevelBox({kSide + 0.6f, 0.5f, kSide + 0.6f}, 0, kTrimWhite, At({0, kShaft, 0}));
    t.BevelBox({kSide - 0.4f, kStage, kSide - 0.4f}, 0, kClockStone, At({0, kShaft + kStage / 2, 0}));
    t.BevelBox({kSide + 0.4f, 0.4f, kSide + 0.4f}, 0, kTrimWhite, At({0, kShaft + kStage, 0}));
    t.Cone(4.6f, 3.4f, 4, kRoofTile, At({0, kShaft + kStage + 0.2f, 0}, {0, 45, 0}));
    for (int face = 0; face < 4; ++face) {
        const Matrix4x4 turn = At({}, {0, 90.0f * float(face), 0});
        const float out = kSide / 2 - 0.2f;
        const Matrix4x4 clock = turn * At({0, kShaft + kStage / 2, out}, {90, 0, 0});
        t.Cylinder(1.75f, 0.2f, 12, kFinishWhite, clock);
        t.BevelBox({0.14f, 0.06f, 1.2f}, 0, kFinishBlack, clock * At({0, 0.22f, 0.45f}));
        t.BevelBox({0.9f, 0.06f, 0.12f}, 0, kFinishBlack, clock * At({0.38f, 0.24f, 0}));
        // Narrow windows up the shaft, flat cards on the wall.
        for (float y : {8.0f, 15.0f, 22.0f}) {
            const float z = kSide / 2 + 0.03f;
            t.Card({-0.4f, y, z}, {0.4f, y, z}, {0.4f, y + 2.2f, z}, {-0.4f, y + 2.2f, z}, kWindowDark, turn);
        }
    }
    t.BevelBox({1.6f, 2.8f, 0.1f}, 0, kWood, At({kSide / 2 + 0.04f, 1.4f, 0}, {0, 90, 0}));
    ModelMaker::Occlusion o;
    o.reach = 3;
    return m.Finish(o);
}

// A road sign on a steel post: a green board 1.6 m wide, its middle 2.6 m up,
// with a white border and an arrow pointing left, its face towards -z.
Model Signpost() {
    ModelMaker m("Signpost");
    MeshBuilder& s = m.Mesh(m.AddNode("Sign", 0, {}));
    s.Cylinder(0.075f, 3.05f, 6, kSteel, At({0, 0, 0.06f}));
    s.BevelBox({1.6f, 0.9f, 0.06f}, 0.02f, kSignGreen, At({0, 2.6f, 0}));
    constexpr float z = -0.035f;
    const auto band = [&](float x0, float y0, float x1, float y1) {
        s.Card({x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}, kFinishWhite, At({}));
    };
    band(-0.74f, 2.99f, 0.74f, 3.01f);
    band(-0.74f, 2.19f, 0.74f, 2.21f);
    band(-0.76f, 2.19f, -0.74f, 3.01f);
    band(0.74f, 2.19f, 0.76f, 3.01f);
    band(-0.2f, 2.55f, 0.5f, 2.65f);
    s.Card({-0.2f, 2.42f, z}, {-0.2f, 2.78f, z}, {-0.5f, 2.6f, z}, {-0.5f, 2.6f, z}, kFinishWhite, At({}));
    return m.Finish();
}

// A flat-topped mesa a unit across and a unit high, its foot at the origin,
// for the scene to stretch: scree at its foot, sheer banded cliffs, a cap
// rock and a lower shoulder on one side. Pale, so that its scene paints it.
Model Mesa() {
    ModelMaker m("Mesa");
    MeshBuilder& r = m.Mesh(m.AddNode("Rock", 0, {}));
    r.Lathe({{0.5f, 0}, {0.42f, 0.14f}, {0.36f, 0.22f}}, 9, kStrataDark, At({}));
    r.Lathe({{0.36f, 0.22f}, {0.35f, 0.5f}}, 9, kStrataPale, At({}));
    r.Lathe({{0.35f, 0.5f}, {0.345f, 0.62f}}, 9, kStrataDark, At({}));
    r.Lathe({{0.345f, 0.62f}, {0.33f, 0.93f}, {0.31f, 1}, {0, 1}}, 9, kStrataPale, At({}));
    r.Lathe({{0.28f, 0}, {0.22f, 0.36f}, {0.2f, 0.58f}, {0, 0.6f}}, 7, kStrataDark, At({0.3f, 0, 0.18f}));
    ModelMaker::Occlusion o;
    o.reach = 0.06f;
    o.strength = 0.35f;
    return m.Finish(o);
}

}  // namespace

std::vector<CatalogModel> LandmarkModels() {
    return {{"clock_tower.glb", &ClockTower}, {"farmer.glb", &Farmer},          {"mesa.glb", &Mesa},
            {"signpost.glb", &Signpost},      {"street_lamp.glb", &StreetLamp}, {"windmill.glb", &Windmill}};
}

}  // namespace furrow
