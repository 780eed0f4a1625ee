#include "catalog/Catalog.h"
#include "catalog/Palette.h"
#include "catalog/Shapes.h"
#include "platform/modelkit/ModelMaker.h"

#include <algorithm>
#include <cmath>

namespace furrow {

using namespace palette;
using shapes::At;

namespace {

ModelMaker::Occlusion NoGround() {
    ModelMaker::Occlusion o;
    o.ground = false;
    return o;
}

// A boulder of about a unit across, lumpy from two faceted lathes.
void Boulder(MeshBuilder& mesh, const Color& color, const Matrix4x4& place) {
    mesh.Lathe({{0, -0.45f}, {0.36f, -0.42f}, {0.5f, -0.12f}, {0.46f, 0.14f}, {0.3f, 0.38f}, {0, 0.47f}}, 7, color,
               place);
    mesh.Lathe({{0, -0.3f}, {0.3f, -0.26f}, {0.36f, 0.02f}, {0.22f, 0.26f}, {0, 0.32f}}, 6, color,
               place * At({0.16f, 0.06f, 0.1f}, {14, 33, -10}));
}

// A rock centred like the built-in sphere (half a unit about its middle),
// pale so that its scene paints it: sandstone in the desert, grey elsewhere.
Model Rock() {
    ModelMaker m("Rock");
    Boulder(m.Mesh(m.AddNode("Stone", 0, {})), kPaleStone, At({}));
    return m.Finish(NoGround());
}

// The stones a rock fall leaves on the road, lying on the ground round the origin.
Model Stones() {
    ModelMaker m("Stones");
    MeshBuilder& s = m.Mesh(m.AddNode("Pile", 0, {}));
    const struct {
        Vector3 at, turn;
        float size;
    } stones[] = {{{0, 0.3f, 0}, {0, 0, 0}, 0.75f},
                  {{0.55f, 0.18f, 0.3f}, {20, 70, 0}, 0.45f},
                  {{-0.5f, 0.2f, 0.25f}, {-10, 140, 15}, 0.5f},
                  {{0.2f, 0.15f, -0.55f}, {5, 210, -20}, 0.38f},
                  {{-0.35f, 0.12f, -0.45f}, {0, 300, 10}, 0.3f}};
    for (const auto& stone : stones)
        Boulder(s, stone.size > 0.4f ? kStone : kStoneDark,
                At(stone.at, stone.turn, {stone.size, stone.size, stone.size}));
    return m.Finish();
}

// A wooden ramp 3 m long rising 0.8 m towards +z, on a steel frame.
Model Ramp() {
    ModelMaker m("Ramp");
    MeshBuilder& r = m.Mesh(m.AddNode("Deck", 0, {}));
    constexpr float kLength = 3, kRise = 0.8f, kWidth = 1.2f;
    r.Extrude({{-kLength / 2, 0}, {kLength / 2, 0}, {kLength / 2, kRise}}, kWidth, kMachineDark, At({}, {0, -90, 0}));
    const float slope = std::atan2(kRise, kLength) * 57.2958f;
    const float run = std::sqrt(kLength * kLength + kRise * kRise);
    for (int slat = 0; slat < 9; ++slat) {
        const float t = (float(slat) + 0.5f) / 9;
        r.BevelBox({kWidth + 0.1f, 0.05f, run / 9 - 0.04f}, 0, kWood,
                   At({0, kRise * t + 0.03f, -kLength / 2 + kLength * t}, {-slope, 0, 0}));
    }
    return m.Finish();
}

// The finish: two white posts 12 m apart and a chequered banner between
// them, high enough for a chase camera behind a truck to pass under; the
// ground line is left to the scene.
Model FinishArch() {
    ModelMaker m("FinishArch");
    MeshBuilder& a = m.Mesh(m.AddNode("Arch", 0, {}));
    for (float x : {-6.0f, 6.0f}) {
        a.Cylinder(0.15f, 5.9f, 10, kFinishWhite, At({x, 0, 0}));
        a.Cylinder(0.3f, 0.2f, 10, kMachineDark, At({x, 0, 0}));
    }
    constexpr int kSquares = 26;
    const float square = 12.4f / float(kSquares);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < kSquares; ++i)
            a.BevelBox({square, 0.45f, 0.15f}, 0, (i + row) % 2 ? kFinishBlack : kFinishWhite,
                       At({-6.2f + square * (float(i) + 0.5f), 5.225f + 0.45f * float(row), 0}));
    return m.Finish();
}

// Windows on the four walls of a block `size` across, its foot at the
// origin: a band of glass round each storey and pillars of wall paint down
// every face, all flat cards a little proud of the walls, so a street of
// blocks costs a software renderer few triangles.
void Facade(MeshBuilder& mesh, Vector3 size, int floors, float pillarEvery, const Color& wall) {
    constexpr float kStorey = 3, kGlass = 1.6f, kGlassOut = 0.05f, kPillarOut = 0.1f, kPillar = 0.5f;
    for (int face = 0; face < 4; ++face) {
        const bool alongX = face % 2 == 0;
        const float width = alongX ? size.x : size.z, out = (alongX ? size.z : size.x) / 2;
        const Matrix4x4 turn = At({}, {0, 90.0f * float(face), 0});
        const float edge = width / 2 - 0.4f;
        for (int floor = 0; floor < floors; ++floor) {
            const float low = kStorey * float(floor) + 0.8f, high = low + kGlass, z = out + kGlassOut;
            mesh.Card({-edge, low, z}, {edge, low, z}, {edge, high, z}, {-edge, high, z}, kWindowDark, turn);
        }
        const int pillars = std::max(1, int(width / pillarEvery));
        for (int i = 1; i < pillars; ++i) {
            const float x = -width / 2 + width * float(i) / float(pillars), z = out + kPillarOut;
            mesh.Card({x - kPillar / 2, 0.6f, z}, {x + kPillar / 2, 0.6f, z}, {x + kPillar / 2, size.y - 0.4f, z},
                      {x - kPillar / 2, size.y - 0.4f, z}, wall, turn);
        }
    }
}

// A town block of `floors` storeys, 10 m wide and 12 m deep, its foot at the
// origin: pale walls (the scene paints them), rows of windows, a flat roof.
Model TownBlock(int floors) {
    ModelMaker m("TownBlock");
    MeshBuilder& b = m.Mesh(m.AddNode("Block", 0, {}));
    constexpr float kWidth = 10, kDepth = 12;
    const float height = 3.0f * float(floors);
    b.BevelBox({kWidth, height, kDepth}, 0, kTrimWhite, At({0, height / 2, 0}));
    Facade(b, {kWidth, height, kDepth}, floors, 2.4f, kTrimWhite);
    b.BevelBox({kWidth - 0.8f, 0.4f, kDepth - 1.2f}, 0, kRoofGrey, At({0, height + 0.2f, 0}));
    b.BevelBox({2.2f, 1.2f, 1.6f}, 0, kSteel, At({2, height + 0.8f, 2.5f}));
    return m.Finish();
}

Model TownBlockLow() { return TownBlock(4); }
Model TownBlockTall() { return TownBlock(7); }

// An office tower of the skyline, 24 m square and 48 m high, with plant on the roof.
Model TownTower() {
    ModelMaker m("TownTower");
    MeshBuilder& t = m.Mesh(m.AddNode("Tower", 0, {}));
    constexpr float kSide = 24, kHeight = 48;
    t.BevelBox({kSide, kHeight, kSide}, 0, kTrimWhite, At({0, kHeight / 2, 0}));
    Facade(t, {kSide, kHeight, kSide}, 16, 4, kTrimWhite);
    t.BevelBox({kSide - 1, 0.6f, kSide - 1}, 0, kRoofGrey, At({0, kHeight + 0.3f, 0}));
    t.BevelBox({8, 3, 6}, 0, kSteel, At({-3, kHeight + 2.1f, 2}));
    ModelMaker::Occlusion o;
    o.reach = 4;
    return m.Finish(o);
}

// A saguaro three metres tall: a ribbed column with a rounded top and an
// arm raised on either side.
Model Cactus() {
    ModelMaker m("Cactus");
    MeshBuilder& c = m.Mesh(m.AddNode("Column", 0, {}));
    const auto column = [&](float radius, float height, const Matrix4x4& place) {
        c.Lathe({{radius * 0.9f, 0},
                 {radius, 0.2f},
                 {radius, height - radius},
                 {radius * 0.6f, height - radius * 0.25f},
                 {0, height}},
                8, kCactusGreen, place);
    };
    column(0.3f, 3, At({}));
    for (float side : {-1.0f, 1.0f}) {
        const float low = side > 0 ? 1.2f : 1.6f, reach = side > 0 ? 0.55f : 0.45f;
        c.Cylinder(0.16f, reach, 6, kCactusLight, At({0, low, 0}, {0, 0, -side * 90}));
        column(0.18f, side > 0 ? 1.0f : 0.7f, At({side * reach, low - 0.1f, 0}));
    }
    return m.Finish();
}

// The showroom's turntable: a dark plinth 10 m across, a steel disc on it
// with a yellow stripe to show it turn, and lamps round its edge.
Model Turntable() {
    ModelMaker m("Turntable");
    MeshBuilder& t = m.Mesh(m.AddNode("Disc", 0, {}));
    t.Cylinder(5, 0.16f, 32, kShowroomDark, At({}));
    t.Cylinder(4.6f, 0.16f, 32, kSteel, At({0, 0.14f, 0}));
    t.BevelBox({9, 0.02f, 0.3f}, 0, kBoomYellow, At({0, 0.31f, 0}));
    for (int lamp = 0; lamp < 16; ++lamp) {
        const float angle = float(lamp) * 22.5f;
        t.BevelBox({0.25f, 0.05f, 0.12f}, 0, kHeadlight, At({}, {0, angle, 0}) * At({4.8f, 0.16f, 0}));
    }
    return m.Finish();
}

}  // namespace

std::vector<CatalogModel> PropModels() {
    return {{"finish_arch.glb", &FinishArch},
            {"ramp.glb", &Ramp},
            {"rock.glb", &Rock},
            {"stones.glb", &Stones},
            {"town_block_low.glb", &TownBlockLow},
            {"town_block_tall.glb", &TownBlockTall},
            {"town_tower.glb", &TownTower},
            {"turntable.glb", &Turntable},
            {"cactus.glb", &Cactus}};
}

}  // namespace furrow
