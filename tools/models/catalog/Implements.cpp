/*
 * Builds six farm implements and a bale, each in a function that adds named nodes, fills their
 * meshes with simple solids and ends in Finish. Parts meant to move, such as wheels, booms,
 * cutting discs and the baler's door, are nodes with their origin at the pivot, and their solids
 * are placed relative to it. The six implements pass Finish a negative ground height, which has to
 * agree with how low their wheels reach. The table at the end hands out the functions themselves,
 * so listing the models builds none of them.
 */
#include "catalog/Catalog.h"
#include "catalog/Palette.h"
#include "catalog/Shapes.h"
#include "platform/modelkit/ModelMaker.h"

#include <string>

namespace furrow {

using namespace palette;
using shapes::At;

namespace {

// Implements hang from the hitch: their origin is where the tractor carries
// them, the ground lies below it.
ModelMaker::Occlusion GroundAt(float height) {
    ModelMaker::Occlusion o;
    // The height is measured from the hitch, so a wheel centred at -0.3 with radius 0.5 meets the
    // ground at -0.8, the trailer's value. Moving a wheel or changing its radius means changing
    // this number too.
    o.groundHeight = height;
    return o;
}

// The left position is the wheel's centre on the -x side, and negating x gives the right one. Both
// nodes use one mesh, so a change to the wheel shows on both sides.
void WheelPair(ModelMaker& m, Vector3 left, float radius, float width, const Color& rim) {
    const int wheel = m.AddNode("WheelL", 0, left);
    shapes::Wheel(m.Mesh(wheel), radius, width, rim);
    m.ShareMesh(m.AddNode("WheelR", 0, {-left.x, left.y, left.z}), wheel);
}

Model Trailer() {
    ModelMaker m("Trailer");
    MeshBuilder& body = m.Mesh(m.AddNode("Body", 0, {}));
    body.BevelBox({2.3f, 0.15f, 3.9f}, 0.03f, kMachineDark, At({0, -0.25f, 0}));
    // The walls run from -0.2 to 0.6: their lower edge is sunk into the floor, whose top is at
    // -0.175, and the white rail at 0.62 covers the upper edge.
    for (float x : {-1.11f, 1.11f}) {
        body.BevelBox({0.08f, 0.8f, 3.9f}, 0, kTrailerRed, At({x, 0.2f, 0}));
        body.BevelBox({0.12f, 0.08f, 3.96f}, 0, kTrimWhite, At({x, 0.62f, 0}));
    }
    body.BevelBox({2.3f, 0.8f, 0.08f}, 0, kTrailerRed, At({0, 0.2f, 1.91f}));
    body.BevelBox({2.3f, 0.8f, 0.08f}, 0, kTrailerRed, At({0, 0.2f, -1.91f}));
    for (float z : {-1.3f, 0.0f, 1.3f})
        for (float x : {-1.16f, 1.16f}) body.BevelBox({0.06f, 0.8f, 0.1f}, 0, kMachineDark, At({x, 0.2f, z}));
    body.BevelBox({2.0f, 0.2f, 0.3f}, 0.03f, kMachineDark, At({0, -0.4f, -0.4f}));
    shapes::Drawbar(body, {0, -0.3f, 1.95f}, 1.0f);
    // The tail wall's outer face is at -1.95, so the lamps are set at -1.97 to show in front of
    // it.
    shapes::LampPair(body, {0, -0.25f, -1.97f}, 1.9f, {0.2f, 0.1f, 0.05f}, kTailLight);
    WheelPair(m, {-1.32f, -0.3f, -0.4f}, 0.5f, 0.35f, kRimGrey);
    return m.Finish(GroundAt(-0.8f));
}

Model Plough() {
    ModelMaker m("Plough");
    MeshBuilder& frame = m.Mesh(m.AddNode("Frame", 0, {}));
    frame.BevelBox({0.9f, 0.5f, 0.2f}, 0.04f, kPloughBlue, At({0, 0.15f, 1.5f}));
    frame.BevelBox({0.2f, 0.2f, 1.5f}, 0.03f, kPloughBlue, At({0, 0.1f, 0.75f}));
    // The beam and blades have a node apart from the headstock, so they can move without it.
    MeshBuilder& shares = m.Mesh(m.AddNode("Shares", 0, {}));
    shares.BevelBox({2.8f, 0.22f, 0.22f}, 0.03f, kPloughBlue, At({0, 0.1f, 0}));
    for (float x : {-1.05f, -0.35f, 0.35f, 1.05f}) {
        shares.BevelBox({0.1f, 0.45f, 0.1f}, 0, kPloughBlue, At({x, -0.1f, 0.05f}));
        // The mouldboard: a curved-looking blade made of two slanted plates.
        shares.BevelBox({0.08f, 0.4f, 0.6f}, 0, kSteel, At({x + 0.05f, -0.38f, -0.1f}, {0, 35, 8}));
        shares.Cone(0.06f, 0.3f, 4, kSteel, At({x - 0.1f, -0.55f, 0.15f}, {90, 35, 0}));
    }
    shares.BevelBox({0.12f, 0.4f, 0.12f}, 0, kPloughBlue, At({1.6f, 0.0f, 0.25f}));
    // As a child of Shares the wheel follows the blades. Its centre 0.25 below the hitch and its
    // radius of 0.25 give the -0.5 passed to Finish.
    const int wheel = m.AddNode("DepthWheel", m.FindNode("Shares"), {1.6f, -0.25f, 0.25f});
    shapes::Wheel(m.Mesh(wheel), 0.25f, 0.18f, kRimGrey);
    return m.Finish(GroundAt(-0.5f));
}

Model Sprayer() {
    ModelMaker m("Sprayer");
    MeshBuilder& body = m.Mesh(m.AddNode("Body", 0, {}));
    // The tank: a barrel lying along the machine.
    body.Lathe({{0, -0.75f}, {0.45f, -0.75f}, {0.55f, -0.6f}, {0.55f, 0.6f}, {0.45f, 0.75f}, {0, 0.75f}}, 12,
               kSprayerBlue, At({0, 0.15f, 0.25f}, {90, 0, 0}));
    // The tank's axis is at 0.15 and its radius is 0.55, so the lid starts at the tank's top, 0.7.
    body.Cylinder(0.12f, 0.12f, 8, kRoofWhite, At({0, 0.7f, 0.4f}));
    body.BevelBox({1.2f, 0.12f, 1.9f}, 0.03f, kMachineDark, At({0, -0.5f, 0.25f}));
    for (float z : {-0.3f, 0.8f}) body.BevelBox({1.0f, 0.35f, 0.1f}, 0, kMachineDark, At({0, -0.3f, z}));
    shapes::Drawbar(body, {0, -0.5f, 1.2f}, 0.9f);
    body.BevelBox({0.9f, 0.9f, 0.12f}, 0.03f, kMachineDark, At({0, -0.05f, -0.8f}));
    body.BevelBox({1.0f, 0.06f, 0.06f}, 0.0f, kBoomYellow, At({0, 0.1f, -0.85f}));
    // The booms stand folded up for the road; the game swings them out to spray.
    for (float side : {-1.0f, 1.0f}) {
        // Each boom is modelled lying straight out sideways from its pivot, and the node's 85
        // degrees fold it nearly upright; a rotation of zero lays it level. The side's sign flips
        // both offsets and angle, which keeps the two mirrored.
        const int boom = m.AddNode(side < 0 ? "BoomLeft" : "BoomRight", 0, {side * 0.45f, -0.35f, -0.85f},
                                   Quaternion::Euler(0, 0, side * 85));
        MeshBuilder& b = m.Mesh(boom);
        b.BevelBox({2.6f, 0.1f, 0.1f}, 0, kBoomYellow, At({side * 1.3f, 0, 0}));
        // The brace drops towards the tip: half its length, 1.2, times the sine of 6 degrees is
        // about 0.13, so it runs from 0.43 above the beam down to 0.17.
        b.BevelBox({2.4f, 0.05f, 0.05f}, 0.0f, kBoomYellow, At({side * 1.25f, 0.3f, 0}, {0, 0, side * -6}));
        // The nozzles sit from 0.25 to 2.45 along the 2.6 beam, turned over to point down once the
        // boom is level.
        for (int nozzle = 0; nozzle < 6; ++nozzle)
            b.Cone(0.04f, 0.12f, 4, kMachineDark, At({side * (0.25f + 0.44f * float(nozzle)), -0.05f, 0}, {180, 0, 0}));
    }
    WheelPair(m, {-0.8f, -0.5f, 0.1f}, 0.5f, 0.3f, kRimGrey);
    return m.Finish(GroundAt(-1.0f));
}

Model Mower() {
    ModelMaker m("Mower");
    MeshBuilder& frame = m.Mesh(m.AddNode("Frame", 0, {}));
    frame.BevelBox({0.8f, 0.45f, 0.2f}, 0.04f, kMachineDark, At({0, 0.15f, 1.6f}));
    frame.BevelBox({0.2f, 0.2f, 1.4f}, 0.03f, kMowerRed, At({0, 0.1f, 0.85f}));
    MeshBuilder& deck = m.Mesh(m.AddNode("Deck", 0, {}));
    deck.BevelBox({3, 0.2f, 0.9f}, 0.05f, kMowerRed, At({0, -0.3f, 0}));
    deck.Extrude({{-0.3f, -0.17f}, {0.3f, -0.17f}, {0.25f, 0.1f}, {0.05f, 0.18f}, {-0.3f, 0.18f}}, 2.9f,
                 Color{0.6f, 0.15f, 0.13f}, At({0, -0.05f, -0.1f}, {0, 90, 0}));
    for (float x : {-1.5f, 1.5f}) deck.BevelBox({0.1f, 0.4f, 0.95f}, 0, kMachineDark, At({x, -0.25f, 0}));
    // The discs' centres are at x -1, 0 and 1. Disc0 has to come first, because the others find it
    // by name to share its mesh.
    for (int disc = 0; disc < 3; ++disc) {
        const int node = m.AddNode("Disc" + std::to_string(disc), m.FindNode("Deck"), {float(disc - 1), -0.42f, 0.3f});
        if (disc == 0) {
            MeshBuilder& d = m.Mesh(node);
            d.Cylinder(0.37f, 0.06f, 10, kSteel, At({0, -0.03f, 0}));
            // The product moves a blade outwards first and then turns it about the disc's axis;
            // swapped, the three blades would turn on one spot. A blade spans 0.15 to 0.45 from
            // the axis, so it sticks out past the disc's rim at 0.37.
            for (float a : {0.0f, 120.0f, 240.0f})
                d.BevelBox({0.12f, 0.03f, 0.3f}, 0, kMachineDark, At({}, {0, a, 0}) * At({0, -0.04f, 0.3f}));
        } else {
            m.ShareMesh(node, m.FindNode("Disc0"));
        }
    }
    return m.Finish(GroundAt(-0.5f));
}

Model Collector() {
    ModelMaker m("Collector");
    MeshBuilder& body = m.Mesh(m.AddNode("Body", 0, {}));
    body.BevelBox({2.4f, 0.15f, 3.3f}, 0.03f, kCollectorGreen, At({0, 0.3f, -0.4f}));
    body.BevelBox({1, 0.22f, 3.1f}, 0.03f, kMachineDark, At({0, 0.1f, -0.4f}));
    shapes::Drawbar(body, {0, 0.05f, 1.2f}, 1.2f);
    body.BevelBox({2.4f, 1.2f, 0.1f}, 0.03f, kCollectorGreen, At({0, 0.95f, 1.2f}));
    for (float x : {-1.15f, 1.15f}) body.BevelBox({0.1f, 0.2f, 3.3f}, 0, kMachineDark, At({x, 0.42f, -0.4f}));
    shapes::LampPair(body, {0, 0.3f, -2.07f}, 2.0f, {0.2f, 0.1f, 0.05f}, kTailLight);
    WheelPair(m, {-1.1f, 0, -0.7f}, 0.5f, 0.35f, kRimGrey);
    return m.Finish(GroundAt(-0.5f));
}

Model Baler() {
    ModelMaker m("Baler");
    MeshBuilder& body = m.Mesh(m.AddNode("Body", 0, {}));
    // The chamber's front half; the back half is the door.
    body.Lathe({{0, -1}, {0.9f, -1}, {0.9f, 1}, {0, 1}}, 14, kBalerOrange, At({0, 0.55f, -0.4f}, {0, 0, 90}));
    body.BevelBox({2, 1.2f, 1}, 0.1f, kBalerOrange, At({0, 0.35f, 0.5f}));
    body.BevelBox({2.2f, 0.3f, 0.45f}, 0.05f, kMachineDark, At({0, -0.3f, 0.95f}));
    // Eight tines 0.27 apart run from -0.95 to 0.94, nearly centred under the pickup.
    for (int tine = 0; tine < 8; ++tine)
        body.BevelBox({0.04f, 0.2f, 0.04f}, 0, kSteel, At({-0.95f + 0.27f * float(tine), -0.45f, 1.1f}, {30, 0, 0}));
    body.BevelBox({2.06f, 0.1f, 1.2f}, 0, kMachineDark, At({0, 1.0f, 0.2f}));
    shapes::Drawbar(body, {0, 0, 1.0f}, 1.4f);
    // The hinge lies above the chamber's axis, just under its top at 1.45. The door's parts are
    // measured from here: the panel at -0.85, -0.9 ends up at height 0.55 and z -1.3, level with
    // the axis and at the chamber's rearmost point.
    const int door = m.AddNode("Door", 0, {0, 1.4f, -0.4f});
    MeshBuilder& d = m.Mesh(door);
    d.BevelBox({2.04f, 1.7f, 0.12f}, 0.04f, kBalerOrange, At({0, -0.85f, -0.9f}));
    d.BevelBox({2.04f, 0.12f, 0.9f}, 0.03f, kBalerOrange, At({0, -0.02f, -0.45f}));
    d.BevelBox({0.2f, 0.2f, 0.06f}, 0, kTailLight, At({-0.8f, -1.4f, -0.98f}));
    d.BevelBox({0.2f, 0.2f, 0.06f}, 0, kTailLight, At({0.8f, -1.4f, -0.98f}));
    WheelPair(m, {-1.15f, -0.05f, -0.3f}, 0.45f, 0.3f, kRimGrey);
    return m.Finish(GroundAt(-0.5f));
}

// A round bale one unit across and high, centred like the built-in cylinder:
// upright, its net bands round the side and the rolled layers on its ends.
Model Bale() {
    ModelMaker m("Bale");
    MeshBuilder& bale = m.Mesh(m.AddNode("Roll", 0, {}));
    // Each pair is a radius and a height, from the bottom up. Starting and ending at radius 0
    // closes both ends.
    bale.Lathe({{0, -0.5f},
                {0.34f, -0.5f},
                {0.47f, -0.48f},
                {0.5f, -0.42f},
                {0.5f, 0.42f},
                {0.47f, 0.48f},
                {0.34f, 0.5f},
                {0, 0.5f}},
               12, kStraw, At({}));
    // The bands are 0.005 wider in radius than the roll, so they do not share its surface. A
    // cylinder grows up from its base, hence the shift by half the band's height.
    for (float y : {-0.25f, 0.0f, 0.25f}) bale.Cylinder(0.505f, 0.05f, 12, kStrawDark, At({0, y - 0.025f, 0}), false);
    for (float end : {-1.0f, 1.0f}) bale.Cylinder(0.2f, 0.01f, 8, kStrawDark, At({0, end * 0.5f - 0.005f, 0}));
    ModelMaker::Occlusion o;
    // The origin is the bale's middle and there is no fixed ground under it, so none is shaded in.
    o.ground = false;
    return m.Finish(o);
}

}  // namespace

// The order here is free, as ModelCatalog sorts again; there bale.glb comes before baler.glb,
// since a dot sorts before a letter.
std::vector<CatalogModel> ImplementModels() {
    return {{"baler.glb", &Baler},   {"bale.glb", &Bale},       {"collector.glb", &Collector}, {"mower.glb", &Mower},
            {"plough.glb", &Plough}, {"sprayer.glb", &Sprayer}, {"trailer.glb", &Trailer}};
}

}  // namespace furrow
