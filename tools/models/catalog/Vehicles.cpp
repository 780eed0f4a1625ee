#include "catalog/Catalog.h"
#include "catalog/Palette.h"
#include "catalog/Shapes.h"
#include "platform/modelkit/ModelMaker.h"

namespace furrow {

using namespace palette;
using shapes::At;

namespace {

// What sets one road vehicle apart from another: its size, where its glass
// starts and ends, how high it rides, and its paint.
struct Build {
    const char* name;
    float length, width;
    float sill, belt;             // heights of the body's bottom and of its waist
    float glassFront, glassBack;  // where the glass meets the waist (z)
    float roof, slope;            // height of the roof, how far the glass leans in
    float wheelRadius, wheelWidth, axleFromEnd;
    Color paint;
    bool bed = false;      // an open load bed behind the cab
    bool windows = false;  // a row of side windows all along (buses)
    Color stripe = kTrimWhite;
    bool spare = false;  // a spare wheel on the tailgate
};

// The side profile, turned so that its outline's x runs backwards along the vehicle.
Matrix4x4 Side(float y) { return At({0, y, 0}, {0, 90, 0}); }

std::vector<Vector2> Profile(std::initializer_list<Vector2> zy) {
    std::vector<Vector2> out;
    for (const Vector2& p : zy) out.push_back({-p.x, p.y});
    return out;
}

Model Vehicle(const Build& b) {
    ModelMaker m(b.name);
    MeshBuilder& body = m.Mesh(m.AddNode("Body", 0, {}));
    const float front = b.length / 2, back = -b.length / 2, w = b.width;
    body.Extrude(Profile({{back, b.sill},
                          {front, b.sill},
                          {front, b.belt - 0.2f},
                          {front - 0.25f, b.belt},
                          {back + 0.1f, b.belt},
                          {back, b.belt - 0.1f}}),
                 w, b.paint, Side(0));
    // Glass, and the roof over it.
    body.Extrude(Profile({{b.glassBack, b.belt},
                          {b.glassFront, b.belt},
                          {b.glassFront - b.slope, b.roof},
                          {b.glassBack + b.slope * 0.5f, b.roof}}),
                 w - 0.12f, kGlass, Side(0));
    body.BevelBox({w - 0.06f, 0.1f, b.glassFront - b.glassBack - b.slope * 1.5f + 0.1f}, 0.03f, b.paint,
                  At({0, b.roof + 0.03f, (b.glassFront - b.slope + b.glassBack + b.slope * 0.5f) / 2}));
    if (b.windows) {
        // Pillars between the side windows.
        for (float z = b.glassBack + 0.9f; z < b.glassFront - 0.6f; z += 1.3f)
            body.BevelBox({w - 0.08f, b.roof - b.belt, 0.12f}, 0, b.paint, At({0, (b.roof + b.belt) / 2, z}));
        body.BevelBox({w + 0.02f, 0.16f, b.length - 0.3f}, 0, b.stripe, At({0, b.belt - 0.25f, 0}));
        body.BevelBox({0.04f, b.belt - b.sill - 0.1f, 1.0f}, 0.0f, kMachineDark,
                      At({w / 2, (b.belt + b.sill) / 2, front - 1.2f}));
    }
    if (b.bed) {
        const float bedFront = b.glassBack - 0.1f, bedLength = bedFront - back - 0.1f;
        body.BevelBox({w - 0.3f, 0.05f, bedLength}, 0, kMachineDark, At({0, b.belt - 0.02f, bedFront - bedLength / 2}));
        for (float x : {-(w / 2 - 0.05f), w / 2 - 0.05f})
            body.BevelBox({0.1f, 0.35f, bedLength}, 0, b.paint, At({x, b.belt + 0.15f, bedFront - bedLength / 2}));
        body.BevelBox({w, 0.35f, 0.1f}, 0, b.paint, At({0, b.belt + 0.15f, back + 0.1f}));
    }
    if (b.spare)
        shapes::Wheel(body, b.wheelRadius, b.wheelWidth * 0.8f, kRimGrey,
                      At({0, b.belt - 0.1f, back - 0.2f}, {0, 90, 0}));
    body.BevelBox({w + 0.04f, 0.22f, 0.18f}, 0.05f, kMachineDark, At({0, b.sill + 0.15f, front + 0.02f}));
    body.BevelBox({w + 0.04f, 0.22f, 0.18f}, 0.05f, kMachineDark, At({0, b.sill + 0.15f, back - 0.02f}));
    shapes::LampPair(body, {0, b.belt - 0.3f, front + 0.01f}, w - 0.6f, {0.34f, 0.18f, 0.06f}, kHeadlight);
    shapes::LampPair(body, {0, b.belt - 0.3f, back - 0.01f}, w - 0.5f, {0.28f, 0.16f, 0.06f}, kTailLight);
    // Dark arches where the wheels sit.
    for (float z : {front - b.axleFromEnd, back + b.axleFromEnd})
        for (float x : {-w / 2, w / 2})
            body.Cylinder(b.wheelRadius + 0.08f, 0.04f, 10, kMachineDark,
                          At({x, b.wheelRadius, z}, {0, 0, 90}) * At({0, -0.02f, 0}), true);

    const float x = w / 2 - b.wheelWidth / 2 - 0.02f, y = b.wheelRadius;
    const int frontLeft = m.AddNode("WheelFL", m.AddNode("SteerFL", 1, {-x, y, front - b.axleFromEnd}), {});
    shapes::Wheel(m.Mesh(frontLeft), b.wheelRadius, b.wheelWidth, kRimGrey);
    m.ShareMesh(m.AddNode("WheelFR", m.AddNode("SteerFR", 1, {x, y, front - b.axleFromEnd}), {}), frontLeft);
    m.ShareMesh(m.AddNode("WheelRL", 1, {-x, y, back + b.axleFromEnd}), frontLeft);
    m.ShareMesh(m.AddNode("WheelRR", 1, {x, y, back + b.axleFromEnd}), frontLeft);
    return m.Finish();
}

// The shop's four: a pickup, a jeep (an off-roader), a van and a truck.
Model Pickup() {
    return Vehicle({"Pickup", 5.6f, 2.2f, 0.45f, 1.3f, 1.9f, 0.2f, 2.2f, 0.45f, 0.5f, 0.4f, 1.0f,
                    Color{0.78f, 0.2f, 0.14f}, true});
}
Model Van() {
    return Vehicle({"Van", 5.2f, 2.2f, 0.4f, 1.2f, 1.7f, -2.5f, 2.4f, 0.3f, 0.45f, 0.36f, 0.9f,
                    Color{0.22f, 0.46f, 0.72f}, false, true});
}
Model OffRoader() {
    Build b{
        "OffRoader", 5.0f, 2.2f, 0.6f, 1.45f, 1.4f, -2.3f, 2.3f, 0.25f, 0.6f, 0.46f, 0.95f, Color{0.3f, 0.45f, 0.24f}};
    b.spare = true;
    return Vehicle(b);
}
Model Truck() {
    return Vehicle({"Truck", 6.2f, 2.4f, 0.6f, 1.55f, 2.5f, 0.9f, 2.7f, 0.25f, 0.58f, 0.45f, 1.1f,
                    Color{0.95f, 0.68f, 0.1f}, true});
}

// The buses screen's four: a city bus, a school bus, a coach and a minibus.
Model CityBus() {
    return Vehicle({"CityBus", 11.0f, 2.5f, 0.35f, 1.5f, 5.3f, -5.3f, 3.0f, 0.1f, 0.55f, 0.4f, 2.2f,
                    Color{0.2f, 0.5f, 0.3f}, false, true});
}
Model SchoolBus() {
    return Vehicle({"SchoolBus", 10.0f, 2.4f, 0.4f, 1.55f, 4.0f, -4.8f, 2.9f, 0.15f, 0.55f, 0.4f, 1.9f,
                    Color{0.96f, 0.72f, 0.1f}, false, true, kMachineDark});
}
Model Coach() {
    return Vehicle({"Coach", 12.0f, 2.55f, 0.45f, 1.8f, 5.7f, -5.8f, 3.4f, 0.35f, 0.55f, 0.42f, 2.4f,
                    Color{0.9f, 0.9f, 0.92f}, false, true, Color{0.2f, 0.35f, 0.7f}});
}
Model Minibus() {
    return Vehicle({"Minibus", 6.4f, 2.2f, 0.4f, 1.3f, 2.6f, -3.0f, 2.6f, 0.3f, 0.45f, 0.36f, 1.2f,
                    Color{0.8f, 0.25f, 0.2f}, false, true});
}

}  // namespace

std::vector<CatalogModel> VehicleModels() {
    return {{"pickup.glb", &Pickup},   {"van.glb", &Van},          {"offroader.glb", &OffRoader},
            {"truck.glb", &Truck},     {"bus_city.glb", &CityBus}, {"bus_school.glb", &SchoolBus},
            {"bus_coach.glb", &Coach}, {"bus_mini.glb", &Minibus}};
}

}  // namespace furrow
