/*
 * Builds the tractor and the harvester from simple solids on a tree of named nodes. Both stand
 * with the ground at height 0, since each wheel's centre is as high as its radius, so Finish is
 * called without a ground height. Whatever turns has its own node at its pivot, and a child node
 * moves with its parent: a steered wheel sits under a steering node, and the reel under the
 * header. Wheels on one axle share a mesh, built on the left and reused on the right.
 */
#include "catalog/Catalog.h"
#include "catalog/Palette.h"
#include "catalog/Shapes.h"
#include "platform/modelkit/ModelMaker.h"

namespace furrow {

using namespace palette;
using shapes::At;

namespace {

// Front wheels on steering hubs, big rear wheels; the hitch at the back.
Model Tractor() {
    ModelMaker m("Tractor");
    MeshBuilder& body = m.Mesh(m.AddNode("Body", 0, {}));
    body.BevelBox({0.9f, 0.45f, 3.4f}, 0.05f, kMachineDark, At({0, 0.7f, 0.2f}));
    // The bonnet narrows a little towards the grille.
    body.Extrude({{-0.5f, -0.42f}, {0.5f, -0.42f}, {0.5f, 0.3f}, {0.38f, 0.43f}, {-0.38f, 0.43f}, {-0.5f, 0.3f}}, 1.9f,
                 kTractorGreen, At({0, 1.3f, 0.95f}));
    body.BevelBox({0.8f, 0.6f, 0.06f}, 0, kMachineDark, At({0, 1.22f, 1.91f}));
    // The slats sit at 1.0 to 1.42, inside the grille panel, which spans 0.92 to 1.52.
    for (int slat = 0; slat < 4; ++slat)
        body.BevelBox({0.7f, 0.04f, 0.04f}, 0.0f, kSteel, At({0, 1.0f + 0.14f * float(slat), 1.95f}));
    shapes::LampPair(body, {0, 1.6f, 1.91f}, 0.6f, {0.22f, 0.14f, 0.06f}, kHeadlight);
    body.BevelBox({1.5f, 0.45f, 1.7f}, 0.06f, kTractorGreen, At({0, 1.15f, -0.95f}));
    // Fenders arch over the rear wheels: a flat top and a slope down at each end.
    for (float x : {-0.98f, 0.98f}) {
        body.BevelBox({0.55f, 0.08f, 1.1f}, 0, kTractorGreen, At({x, 1.68f, -1}));
        // The sign of z sets both the end and the tilt, so each slope falls away from the flat
        // top.
        for (float z : {-1.0f, 1.0f})
            body.BevelBox({0.55f, 0.08f, 0.5f}, 0, kTractorGreen, At({x, 1.52f, -1 + z * 0.72f}, {z * 40, 0, 0}));
    }
    shapes::Cab(body, {0, 1.38f, -0.95f}, {1.3f, 1.0f, 1.4f}, kMachineDark, kRoofWhite);
    // The pipe starts at 1.65 and is 0.9 long, so the wider cap begins at its end, 2.55.
    body.Cylinder(0.06f, 0.9f, 8, kMachineDark, At({0.35f, 1.65f, 1.5f}));
    body.Cylinder(0.08f, 0.08f, 8, kMachineDark, At({0.35f, 2.55f, 1.5f}));
    shapes::LampPair(body, {0, 1.25f, -1.81f}, 1.2f, {0.15f, 0.12f, 0.06f}, kTailLight);
    body.BevelBox({0.5f, 0.2f, 0.4f}, 0.03f, kMachineDark, At({0, 0.55f, -1.95f}));

    const int rearLeft = m.AddNode("WheelRL", 0, {-1, 0.8f, -1});
    shapes::Wheel(m.Mesh(rearLeft), 0.8f, 0.5f, kRimYellow);
    m.ShareMesh(m.AddNode("WheelRR", 0, {1, 0.8f, -1}), rearLeft);
    // Steering and rolling are kept on two nodes at the same point: the hub turns the wheel
    // sideways, and the wheel spins about its own axle below it. On one node the two rotations
    // would have to be combined.
    const int steerLeft = m.AddNode("SteerFL", 0, {-0.72f, 0.45f, 1.25f});
    const int frontLeft = m.AddNode("WheelFL", steerLeft, {});
    shapes::Wheel(m.Mesh(frontLeft), 0.45f, 0.3f, kRimYellow);
    m.ShareMesh(m.AddNode("WheelFR", m.AddNode("SteerFR", 0, {0.72f, 0.45f, 1.25f}), {}), frontLeft);
    return m.Finish();
}

// Big drive wheels in front, small steering wheels behind; the header with
// its reel out front and the unloading auger on the left.
Model Harvester() {
    ModelMaker m("Harvester");
    MeshBuilder& body = m.Mesh(m.AddNode("Body", 0, {}));
    body.BevelBox({2.6f, 2, 4.6f}, 0.12f, kHarvesterYellow, At({0, 1.9f, -0.6f}));
    body.BevelBox({2, 0.5f, 4}, 0.05f, kMachineDark, At({0, 0.75f, -0.5f}));
    body.BevelBox({2.4f, 0.9f, 2.2f}, 0.1f, kHarvesterYellow, At({0, 3.35f, -1}));
    body.BevelBox({2.2f, 0.1f, 2.0f}, 0.03f, kMachineDark, At({0, 3.82f, -1}));
    body.BevelBox({1.3f, 0.9f, 1.8f}, 0.08f, kHarvesterYellow, At({0, 1.1f, 2.4f}));
    shapes::Cab(body, {0, 2.9f, 1}, {1.6f, 1.2f, 1.4f}, kMachineDark, kRoofWhite);
    body.Cylinder(0.08f, 1.2f, 8, kMachineDark, At({0.8f, 2.8f, -2.5f}));
    shapes::LampPair(body, {0, 2.7f, 1.71f}, 1.2f, {0.3f, 0.16f, 0.06f}, kHeadlight);
    body.BevelBox({2.4f, 0.5f, 0.1f}, 0, kMachineDark, At({0, 1.4f, -2.93f}));

    // The parent 1 is Body, which counts on Body being the first node added. A node put in before
    // it would shift the index and hang the wheels elsewhere.
    const int frontLeft = m.AddNode("WheelFL", 1, {-1.6f, 0.9f, 0.9f});
    shapes::Wheel(m.Mesh(frontLeft), 0.9f, 0.6f, kRimGrey);
    m.ShareMesh(m.AddNode("WheelFR", 1, {1.6f, 0.9f, 0.9f}), frontLeft);
    const int rearLeft = m.AddNode("WheelRL", m.AddNode("SteerRL", 1, {-1.25f, 0.55f, -2.4f}), {});
    shapes::Wheel(m.Mesh(rearLeft), 0.55f, 0.45f, kRimGrey);
    m.ShareMesh(m.AddNode("WheelRR", m.AddNode("SteerRR", 1, {1.25f, 0.55f, -2.4f}), {}), rearLeft);

    const int header = m.AddNode("Header", 0, {0, 0.6f, 3.5f});
    MeshBuilder& h = m.Mesh(header);
    h.BevelBox({4.2f, 0.45f, 1}, 0.05f, kHarvesterYellow, At({0, 0, 0.1f}));
    // The two turns add up to 270 degrees about y, which points the profile's +x forwards, so the
    // low nose at 0.75 leads.
    for (float x : {-2.1f, 2.1f})
        h.Extrude({{-0.65f, -0.25f}, {0.75f, -0.25f}, {0.45f, 0.35f}, {-0.65f, 0.6f}}, 0.08f, kHarvesterYellow,
                  At({x, 0.15f, 0.25f}, {0, 90, 0}) * At({}, {0, 180, 0}));
    h.BevelBox({4.2f, 0.06f, 0.2f}, 0.0f, kSteel, At({0, -0.2f, 0.7f}));
    // Fourteen teeth 0.3 apart run from -1.95 to 1.95, evenly about the middle, and are tipped 90
    // degrees to point forwards.
    for (int tooth = 0; tooth < 14; ++tooth)
        h.Cone(0.05f, 0.22f, 4, kSteel, At({-1.95f + 0.3f * float(tooth), -0.2f, 0.78f}, {90, 0, 0}));
    // The reel's position is relative to the header, so it stays in place above the knife when the
    // header is raised.
    const int reel = m.AddNode("Reel", header, {0, 0.75f, 0.55f});
    MeshBuilder& r = m.Mesh(reel);
    r.Cylinder(0.07f, 4, 8, kMachineDark, At({-2, 0, 0}, {0, 0, -90}));
    for (int bat = 0; bat < 5; ++bat) {
        // Five bats share the circle at 72 degrees each. Offsets are applied before the turn, so a
        // bat lies 0.5 from the axis, and the spokes, 0.5 long and centred at 0.25, reach from the
        // axis to it.
        const float angle = 72.0f * float(bat);
        r.BevelBox({4, 0.08f, 0.12f}, 0, kReelRed, At({}, {angle, 0, 0}) * At({0, 0.5f, 0}));
        for (float x : {-1.6f, 0.0f, 1.6f})
            r.BevelBox({0.05f, 0.5f, 0.05f}, 0, kReelRed, At({x, 0, 0}, {angle, 0, 0}) * At({0, 0.25f, 0}));
    }
    // The pivot is at the tube's inner end: turned by -90 degrees, the tube runs 3.2 along +x from
    // here, and the spout hangs near its far end.
    const int auger = m.AddNode("Auger", 0, {2, 2.5f, 0});
    MeshBuilder& a = m.Mesh(auger);
    a.Cylinder(0.17f, 3.2f, 10, kHarvesterYellow, At({0, 0, 0}, {0, 0, -90}));
    a.BevelBox({0.3f, 0.6f, 0.3f}, 0.03f, kMachineDark, At({3.1f, -0.35f, 0}));
    return m.Finish();
}

}  // namespace

std::vector<CatalogModel> MachineModels() { return {{"harvester.glb", &Harvester}, {"tractor.glb", &Tractor}}; }

}  // namespace furrow
