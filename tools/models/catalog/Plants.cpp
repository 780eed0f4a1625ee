#include "catalog/Catalog.h"
#include "catalog/Palette.h"
#include "catalog/Shapes.h"
#include "platform/modelkit/ModelMaker.h"

namespace furrow {

using namespace palette;
using shapes::At;

namespace {

// Field items are drawn by the thousand: a few dozen triangles each, sized
// one unit across with the ground at y = 0, as their objects scale them.
ModelMaker::Occlusion Short() {
    ModelMaker::Occlusion o;
    o.reach = 0.3f;
    o.strength = 0.5f;
    return o;
}

Model Wheat() {
    ModelMaker m("Wheat");
    MeshBuilder& s = m.Mesh(m.AddNode("Sheaf", 0, {}));
    s.Lathe({{0.26f, 0}, {0.36f, 0.28f}}, 6, kWheatStem, At({}));
    s.Lathe({{0.36f, 0.28f}, {0.44f, 0.42f}, {0.3f, 0.5f}, {0, 0.52f}}, 6, kWheat, At({}));
    return m.Finish(Short());
}

// A sunflower at its full height, taller than a unit: its prefab draws it
// unscaled, as a stretched one squeezes its round head into a post.
Model Sunflower() {
    ModelMaker m("Sunflower");
    MeshBuilder& s = m.Mesh(m.AddNode("Plant", 0, {}));
    s.Cylinder(0.035f, 1.5f, 5, kLeafGreen, At({}), false);
    s.Card({-0.03f, 0.7f, 0}, {-0.34f, 0.84f, 0.04f}, {-0.3f, 0.76f, -0.08f}, {-0.03f, 0.64f, -0.02f}, kLeafGreen,
           At({}));
    s.Card({0.03f, 0.95f, 0}, {0.34f, 1.09f, -0.04f}, {0.3f, 1.01f, 0.08f}, {0.03f, 0.89f, 0.02f}, kLeafGreen, At({}));
    // The head faces -z, towards the gate a field is entered by, and a
    // little up: petals round a seed disc.
    const Matrix4x4 head = At({0, 1.5f, -0.02f}, {-70, 0, 0});
    s.Cylinder(0.3f, 0.03f, 7, kPetalYellow, head);
    s.Cylinder(0.17f, 0.05f, 7, kSeedBrown, head * At({0, 0.01f, 0}));
    return m.Finish(Short());
}

Model Tuft(const char* name, const Color& low, const Color& high, float height) {
    ModelMaker m(name);
    MeshBuilder& t = m.Mesh(m.AddNode("Tuft", 0, {}));
    t.Lathe({{0.46f, 0}, {0.34f, height * 0.6f}}, 5, low, At({}));
    t.Lathe({{0.34f, height * 0.6f}, {0.12f, height}, {0, height * 0.9f}}, 5, high, At({}, {0, 36, 0}));
    return m.Finish(Short());
}

Model GrassTuft() { return Tuft("GrassTuft", kGrassGreen, Color{0.36f, 0.66f, 0.22f}, 0.5f); }
Model MeadowTuft() { return Tuft("MeadowTuft", kMeadowGreen, Color{0.62f, 0.66f, 0.3f}, 0.42f); }

Model Windrow() {
    ModelMaker m("Windrow");
    MeshBuilder& w = m.Mesh(m.AddNode("Hay", 0, {}));
    w.Extrude({{-0.45f, 0}, {0.45f, 0}, {0.36f, 0.2f}, {0.14f, 0.3f}, {-0.14f, 0.3f}, {-0.36f, 0.2f}}, 1.0f,
              Color{0.8f, 0.72f, 0.36f}, At({}));
    return m.Finish(Short());
}

// A broadleaf tree of three rounded, staggered crowns on a trunk, its foot at the origin.
Model Tree() {
    ModelMaker m("Tree");
    MeshBuilder& t = m.Mesh(m.AddNode("Trunk", 0, {}));
    t.Lathe({{0.32f, 0}, {0.22f, 0.5f}, {0.18f, 2.6f}, {0, 2.8f}}, 6, kBark, At({}));
    const auto crown = [&](Vector3 at, float r, const Color& c) {
        t.Lathe({{0, -r * 0.7f}, {r * 0.7f, -r * 0.55f}, {r, 0}, {r * 0.75f, r * 0.6f}, {0, r * 0.9f}}, 7, c, At(at));
    };
    crown({0, 3.2f, 0}, 1.6f, kCrownGreen);
    crown({0.6f, 4.2f, 0.3f}, 1.1f, kCrownLight);
    crown({-0.5f, 4.0f, -0.4f}, 1.0f, kCrownGreen);
    ModelMaker::Occlusion o;
    o.reach = 2.5f;
    return m.Finish(o);
}

// A palm: a leaning trunk of rings and a crown of drooping fronds.
Model Palm() {
    ModelMaker m("Palm");
    MeshBuilder& p = m.Mesh(m.AddNode("Trunk", 0, {}));
    Vector3 at{};
    for (int ring = 0; ring < 6; ++ring) {
        const float r = 0.24f - 0.02f * float(ring);
        p.Lathe({{r, 0}, {r * 0.8f, 0.85f}}, 6, ring % 2 ? kBark : Color{0.5f, 0.37f, 0.22f},
                At(at, {0, 0, -4.0f * float(ring)}));
        at = at + Vector3{0.06f * float(ring), 0.84f, 0};
    }
    for (int frond = 0; frond < 7; ++frond) {
        const Matrix4x4 turn = At(at, {0, 51.4f * float(frond), 0});
        p.Card({0, 0, 0}, {0.35f, 0.2f, 1.2f}, {0, -0.5f, 2.4f}, {-0.35f, 0.2f, 1.2f}, kPalmGreen, turn);
    }
    p.Lathe({{0, -0.2f}, {0.3f, 0}, {0, 0.3f}}, 6, kPalmGreen, At(at));
    ModelMaker::Occlusion o;
    o.reach = 2.0f;
    return m.Finish(o);
}

}  // namespace

std::vector<CatalogModel> PlantModels() {
    return {{"grass_tuft.glb", &GrassTuft},
            {"meadow_tuft.glb", &MeadowTuft},
            {"palm.glb", &Palm},
            {"sunflower.glb", &Sunflower},
            {"tree.glb", &Tree},
            {"wheat.glb", &Wheat},
            {"windrow.glb", &Windrow}};
}

}  // namespace furrow
