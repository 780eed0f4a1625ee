/*
 * Measures built meshes instead of comparing them with stored vertex lists. The first test builds
 * each part twice, at rest and under an uneven placement, sums its enclosed volume through Corner
 * and Volume, and compares that with the solid's formula before checking stored normals against
 * the winding. The second bakes occlusion into a two-box model and compares the colours of
 * vertices picked by position and normal.
 */
#include "platform/engine/math/Mathf.h"
#include "platform/modelkit/MeshBuilder.h"
#include "platform/modelkit/ModelMaker.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace furrow {
namespace {

// Goes through the index list, so i counts triangle corners rather than vertices and must stay
// below indices.size().
Vector3 Corner(const ModelMesh& mesh, std::size_t i) {
    const float* p = mesh.vertices[mesh.indices[i]].position;
    return {p[0], p[1], p[2]};
}

// The volume a closed mesh wraps, positive when every triangle faces out
// (clockwise seen from outside in our axes, so each cross product points out).
float Volume(const ModelMesh& mesh) {
    // Each triangle adds six times the signed volume of the tetrahedron it makes with the origin.
    // Triangles facing the origin subtract, so for a closed mesh the sum does not depend on where
    // the origin lies, while a hole or a flipped triangle shifts it.
    float six = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        six += Vector3::Dot(Corner(mesh, i), Vector3::Cross(Corner(mesh, i + 1) - Corner(mesh, i),
                                                            Corner(mesh, i + 2) - Corner(mesh, i)));
    return six / 6;
}

TEST(MeshBuilder, EveryPartIsClosedAndFacesOutEvenWhenPlacedUnevenly) {
    // Volumes grow by the determinant of the placement: 2 * 0.5 * 1.5.
    const Matrix4x4 uneven = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(20, 40, 60), {2, 0.5f, 1.5f});
    const float unevenGrowth = 1.5f;
    struct Case {
        const char* part;
        std::function<void(MeshBuilder&, const Matrix4x4&)> build;
        float volume;     // at rest
        // A 24-sided polygon inscribed in a circle covers about 98.9 percent of it and a 32-sided
        // one about 99.4, so 2 percent leaves room for the facets but not for a lost cap.
        float tolerance;  // share of it: round parts are polygons
    };
    const float pi = Mathf::PI;
    const Case cases[] = {
        {"box",
         [](MeshBuilder& m, const Matrix4x4& at) {
             m.BevelBox({2, 1, 3}, 0, Color::white(), at);
         },
         6, 1e-4f},
        {"bevelled box",
         [](MeshBuilder& m, const Matrix4x4& at) {
             m.BevelBox({2, 1, 3}, 0.1f, Color::white(), at);
         },
         6, 0.02f},
        {"cylinder", [](MeshBuilder& m, const Matrix4x4& at) { m.Cylinder(0.5f, 2, 24, Color::white(), at); },
         pi * 0.25f * 2, 0.02f},
        {"cone", [](MeshBuilder& m, const Matrix4x4& at) { m.Cone(1, 3, 24, Color::white(), at); }, pi * 3 / 3, 0.02f},
        {"lathe",
         [](MeshBuilder& m, const Matrix4x4& at) {
             // The profile is a cylinder of radius 1 and height 1, volume pi, under a cone frustum
             // narrowing from 1 to 0.5 over another unit of height, pi / 3 * 1.75: about 4.97
             // together.
             m.Lathe({{0, 0}, {1, 0}, {1, 1}, {0.5f, 2}, {0, 2}}, 32, Color::white(), at);
         },
         pi * 1 + pi / 3 * (1 + 0.5f + 0.25f), 0.02f},
        {"extrusion",
         [](MeshBuilder& m, const Matrix4x4& at) {
             // The outline is a 2 by 1 rectangle with a triangle of base 2 and height 1 on top,
             // area 3, so a depth of 2 gives 6.
             m.Extrude({{-1, 0}, {1, 0}, {1, 1}, {0, 2}, {-1, 1}}, 2, Color::white(), at);
         },
         6, 1e-4f},
    };
    for (const Case& c : cases)
        for (const bool placed : {false, true}) {
            // A fresh builder for each pass, because Volume sums the whole mesh and earlier parts
            // would be counted again.
            MeshBuilder mesh;
            c.build(mesh, placed ? uneven : Matrix4x4::identity());
            const float expected = c.volume * (placed ? unevenGrowth : 1);
            EXPECT_NEAR(Volume(mesh.mesh()), expected, expected * c.tolerance) << c.part << (placed ? " placed" : "");
            // Each stored normal is on the outside of its triangle.
            for (std::size_t i = 0; i + 2 < mesh.mesh().indices.size(); i += 3) {
                const Vector3 a = Corner(mesh.mesh(), i), b = Corner(mesh.mesh(), i + 1),
                              d = Corner(mesh.mesh(), i + 2);
                const float* n = mesh.mesh().vertices[mesh.mesh().indices[i]].normal;
                ASSERT_GT(Vector3::Dot(Vector3::Cross(b - a, d - a), {n[0], n[1], n[2]}), 0)
                    << c.part << ", triangle " << i / 3;
            }
        }
}

// One cube on the ground with a slab leaning against its side.
TEST(ModelMaker, OcclusionDarkensWhatTheGroundAndOtherPartsHide) {
    ModelMaker maker("Crate");
    const int node = maker.AddNode("Crate", 0, {});
    maker.Mesh(node).BevelBox({1, 1, 1}, 0, Color::white(),
                              Matrix4x4::TRS({0, 0.5f, 0}, Quaternion::identity(), {1, 1, 1}));
    // Spans x from 0.5 to 0.7, flush with the cube's side, and y from 0 to 2, so it rises one unit
    // above the cube's top.
    maker.Mesh(node).BevelBox({0.2f, 2, 2}, 0, Color::white(),
                              Matrix4x4::TRS({0.6f, 1, 0}, Quaternion::identity(), {1, 1, 1}));
    ModelMaker::Occlusion near;
    // The top corner expected to stay open is 1 away from the slab, farther than this reach.
    near.reach = 0.6f;
    const Model model = maker.Finish(near);
    const ModelMesh& mesh = model.meshes[0];
    // Position alone is not enough: three faces meet at a cube's corner, each with its own normal
    // and shade. The boxes are white, so the red channel alone shows the darkening. A fatal
    // assertion cannot be used in a lambda that returns a value, hence the recorded failure and
    // -1.
    const auto brightness = [&](Vector3 at, Vector3 facing) {
        for (const ModelVertex& v : mesh.vertices)
            if (Vector3::Distance({v.position[0], v.position[1], v.position[2]}, at) < 1e-4f &&
                Vector3::Dot({v.normal[0], v.normal[1], v.normal[2]}, facing) > 0.99f)
                return int(v.color[0]);
        ADD_FAILURE() << "no vertex there";
        return -1;
    };
    const int openTop = brightness({-0.5f, 1, -0.5f}, {0, 1, 0});
    const int footOfSide = brightness({-0.5f, 0, -0.5f}, {-1, 0, 0});
    const int topOfSide = brightness({-0.5f, 1, -0.5f}, {-1, 0, 0});
    const int facingTheSlab = brightness({0.5f, 1, 0.5f}, {0, 1, 0});
    EXPECT_EQ(openTop, 255) << "nothing above the top";
    EXPECT_LT(footOfSide, topOfSide) << "the ground darkens a side's foot";
    EXPECT_LT(facingTheSlab, openTop) << "the slab darkens the top beside it";
}

}  // namespace
}  // namespace furrow
