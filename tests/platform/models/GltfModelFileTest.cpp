/*
 * Checks the glTF reader and writer through real files in the temporary folder. A small model goes
 * out through WriteGlbModel and back through ReadGltfModel, and must match field by field and then
 * byte for byte when written again. A second file is assembled with tinygltf itself, so the change
 * of axes, winding and paint is checked without relying on our own writer, which could hide a
 * mistake made equally in both directions. The last test covers input that cannot be read.
 */
#include "platform/models/GltfModelFile.h"
#include "platform/text/Expected.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <tiny_gltf.h>
#include <unistd.h>

namespace furrow {
namespace {

// The process id keeps test programs running at the same time from using each other's files;
// within one process the callers pass different names.
std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("furrow-gltf-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

// The child's translation, rotation and scale differ from axis to axis, so a swapped or dropped
// component shows up when it is read back. The alpha of 128 does the same for the fourth colour
// byte.
Model TwoNodes() {
    Model model;
    ModelMesh mesh;
    mesh.vertices = {{{0, 0, 0}, {0, 0, 1}, {255, 0, 0, 255}},
                     {{0, 1, 0}, {0, 0, 1}, {0, 255, 0, 255}},
                     {{1, 0, 0}, {0, 0, 1}, {0, 0, 255, 128}}};
    mesh.indices = {0, 1, 2};
    mesh.UpdateBounds();
    model.meshes.push_back(mesh);
    model.nodes.push_back({"Root", -1, {1}, {}, Quaternion::identity(), {1, 1, 1}, -1});
    model.nodes.push_back({"Wheel", 0, {}, {0.5f, 1, -2}, Quaternion::Euler(10, 20, 30), {1, 2, 1}, 0});
    return model;
}

TEST(GltfModelFile, WhatIsWrittenReadsBackAsTheSameModel) {
    const Model written = TwoNodes();
    const Expected<std::string> bytes = WriteGlbModel(written);
    ASSERT_TRUE(bytes) << bytes.error();
    const std::string path = TempPath("round.glb");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read. Binary mode keeps line-end translation away from the bytes.
    std::ofstream(path, std::ios::binary) << *bytes;
    const Expected<Model> read = ReadGltfModel(path);
    // Removed before the assertion, since a failing ASSERT returns at once and would leave the
    // file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(read) << read.error();

    ASSERT_EQ(read->nodes.size(), 2u);
    EXPECT_EQ(read->nodes[0].name, "Root");
    EXPECT_EQ(read->nodes[1].name, "Wheel");
    EXPECT_EQ(read->nodes[1].parent, 0);
    EXPECT_EQ(read->nodes[0].children, std::vector<int>{1});
    EXPECT_NEAR(Vector3::Distance(read->nodes[1].translation, written.nodes[1].translation), 0, 1e-6f);
    // Compared by angle because a quaternion and its negation are the same rotation, so comparing
    // components could fail on a correct result.
    EXPECT_NEAR(Quaternion::Angle(read->nodes[1].rotation, written.nodes[1].rotation), 0, 0.01f);
    EXPECT_NEAR(Vector3::Distance(read->nodes[1].scale, {1, 2, 1}), 0, 1e-6f);
    ASSERT_EQ(read->meshes.size(), 1u);
    const ModelMesh& mesh = read->meshes[0];
    ASSERT_EQ(mesh.vertices.size(), 3u);
    EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 1, 2}));
    for (std::size_t i = 0; i < 3; ++i) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_FLOAT_EQ(mesh.vertices[i].position[c], written.meshes[0].vertices[i].position[c]);
            EXPECT_FLOAT_EQ(mesh.vertices[i].normal[c], written.meshes[0].vertices[i].normal[c]);
        }
        EXPECT_EQ(std::memcmp(mesh.vertices[i].color, written.meshes[0].vertices[i].color, 4), 0) << "vertex " << i;
    }
    EXPECT_EQ(WriteGlbModel(*read).value_or(""), *bytes) << "the bytes depend only on the model";
}

// A file as another tool writes it: right-handed, a triangle counter-clockwise
// round its normal, a node placed to glTF's +x, a red material and no vertex colours.
TEST(GltfModelFile, AnotherToolsFileComesInMirroredWithOurWindingAndItsPaint) {
    tinygltf::Model file;
    file.asset.version = "2.0";
    const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const float normals[] = {0, 0, 1, 0, 0, 1, 0, 0, 1};
    tinygltf::Buffer buffer;
    // One buffer holds both arrays back to back: nine floats of positions in bytes 0 to 35, then
    // nine of normals in bytes 36 to 71.
    buffer.data.resize(sizeof positions + sizeof normals);
    std::memcpy(buffer.data.data(), positions, sizeof positions);
    std::memcpy(buffer.data.data() + sizeof positions, normals, sizeof normals);
    file.buffers.push_back(buffer);
    // Part 0 is the positions and part 1 the normals. Using one size for both offset and length
    // works because the arrays are equally long. View and accessor numbers both equal part, and
    // the primitive's attributes below refer to those accessor numbers.
    for (std::size_t part = 0; part < 2; ++part) {
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = part * sizeof positions;
        view.byteLength = sizeof positions;
        file.bufferViews.push_back(view);
        tinygltf::Accessor accessor;
        accessor.bufferView = int(part);
        accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
        accessor.type = TINYGLTF_TYPE_VEC3;
        accessor.count = 3;
        accessor.minValues = {0, 0, 0};
        accessor.maxValues = {1, 1, 1};
        file.accessors.push_back(accessor);
    }
    tinygltf::Material red;
    red.pbrMetallicRoughness.baseColorFactor = {1, 0, 0, 1};
    file.materials.push_back(red);
    tinygltf::Primitive primitive;
    primitive.attributes = {{"POSITION", 0}, {"NORMAL", 1}};
    primitive.material = 0;
    // The primitive names no index accessor, so glTF takes its vertices in order, three to a
    // triangle. The checks below still go through indices, which the reader therefore has to
    // supply.
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    tinygltf::Mesh mesh;
    mesh.primitives.push_back(primitive);
    file.meshes.push_back(mesh);
    tinygltf::Node node;
    node.name = "Thing";
    node.mesh = 0;
    node.translation = {2, 0, 0};
    file.nodes.push_back(node);
    tinygltf::Scene scene;
    scene.nodes = {0};
    file.scenes.push_back(scene);
    const std::string path = TempPath("other.gltf");
    // The flags embed images and buffers, leave out pretty printing and choose JSON over binary.
    // With the buffer embedded there is a single file to remove afterwards.
    ASSERT_TRUE(tinygltf::TinyGLTF().WriteGltfSceneToFile(&file, path, true, true, false, false));
    const Expected<Model> read = ReadGltfModel(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(read) << read.error();

    EXPECT_EQ(read->nodes[0].name, "Thing");
    // Crossing from right-handed to left-handed axes negates x, so 2 becomes -2.
    EXPECT_FLOAT_EQ(read->nodes[0].translation.x, -2);
    const ModelMesh& m = read->meshes[0];
    // Mirroring x alone would give (0,0,0), (-1,0,0), (0,1,0), whose cross product is (0,0,-1),
    // against the normal (0,0,1). The order of the corners has to be reversed as well for the
    // check below to hold.
    const auto at = [&](int i) {
        const float* p = m.vertices[m.indices[std::size_t(i)]].position;
        return Vector3{p[0], p[1], p[2]};
    };
    const float* n = m.vertices[0].normal;
    // Clockwise seen from the front in our left-handed axes: the cross product points towards the viewer.
    EXPECT_GT(Vector3::Dot(Vector3::Cross(at(1) - at(0), at(2) - at(0)), {n[0], n[1], n[2]}), 0);
    // With no vertex colours in the file, the material's base colour must end up on the vertices.
    // Factors 1 and 0 map to 255 and 0 whether or not a gamma curve is applied, so this says
    // nothing about the values between.
    EXPECT_EQ(m.vertices[0].color[0], 255);
    EXPECT_EQ(m.vertices[0].color[1], 0);
}

// The reason has to be present and fit on one line. A path with no file behind it must come back
// as an error too.
TEST(GltfModelFile, AFileThatIsNoModelSaysWhy) {
    const std::string path = TempPath("broken.glb");
    std::ofstream(path, std::ios::binary) << "not a model";
    const Expected<Model> broken = ReadGltfModel(path);
    std::filesystem::remove(path);
    EXPECT_FALSE(broken);
    EXPECT_FALSE(broken.error().empty());
    EXPECT_EQ(broken.error().find('\n'), std::string::npos);
    EXPECT_FALSE(ReadGltfModel(TempPath("missing.glb")));
}

}  // namespace
}  // namespace furrow
