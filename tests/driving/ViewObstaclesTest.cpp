#include "driving/ViewObstacles.h"
#include "platform/engine/Engine.h"
#include "platform/models/GltfModelFile.h"
#include "platform/models/ModelLibrary.h"
#include "platform/models/ModelRenderer.h"
#include "platform/text/Expected.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace furrow {
namespace {

// A wall 4 m wide, 2 m high and 0.2 m thick, standing on its origin.
Model Wall() {
    Model model;
    ModelMesh mesh;
    mesh.vertices = {{{-2, 0, -0.1f}, {0, 0, 1}, {255, 255, 255, 255}},
                     {{2, 2, 0.1f}, {0, 0, 1}, {255, 255, 255, 255}},
                     {{2, 0, 0.1f}, {0, 0, 1}, {255, 255, 255, 255}}};
    mesh.indices = {0, 1, 2};
    mesh.UpdateBounds();
    model.meshes.push_back(mesh);
    model.nodes.push_back({"Wall", -1, {}, {}, Quaternion::identity(), {1, 1, 1}, 0});
    return model;
}

// A camera behind a machine, looking past a model 5 m behind it: a solid
// one stops the camera in front of it, one seen through lets it stand.
TEST(ViewObstacles, AModelSeenThroughHidesNoView) {
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("furrow-obstacles-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory / "models");
    std::ofstream(directory / "models" / "wall.glb", std::ios::binary) << WriteGlbModel(Wall()).value();
    for (const bool seeThrough : {false, true}) {
        Engine engine;
        engine.log().SetEcho(false);
        engine.Service<ModelLibrary>().SetDirectory(directory.string());
        GameObject& machine = engine.CreateObject("Machine");
        GameObject& wall = engine.CreateObject("Wall");
        wall.transform().SetPosition({0, 0, -5});
        ModelRenderer* model = wall.AddComponent<ModelRenderer>();
        model->SetModel("models/wall.glb");
        model->SetSeeThrough(seeThrough);
        ViewObstacles obstacles;
        obstacles.Collect(engine, machine);
        const Vector3 wanted{0, 1, -10};
        const Vector3 stood = obstacles.Clear({0, 1, 0}, wanted);
        if (seeThrough) EXPECT_EQ(stood, wanted);
        else EXPECT_GT(stood.z, -5) << "in front of the wall";
    }
    std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace furrow
