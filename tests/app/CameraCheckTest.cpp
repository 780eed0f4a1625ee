/*
 * Places a camera in a small yard and checks which faults CameraCheck::ViewFaults reports for the
 * view. The yard holds one object for each kind of obstacle: ground on its own layer, machines
 * with a mesh and a larger collider volume, and a roof with a mesh alone. Each case moves the same
 * camera, so the yard itself never changes between them.
 */
#include "app/CameraCheck.h"
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/PhysicsLayers.h"
#include "platform/engine/settings/Settings.h"
#include "platform/text/Expected.h"
#include "platform/vehicles/CarController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace furrow::test {
namespace {

// A yard: flat ground, the followed tractor at the origin facing north, a
// harvester whose volume reaches above its cab 10 m east, and a shed roof
// 20 m south on posts that are not there.
struct CameraYard : ::testing::Test {
    CameraYard() {
        engine.log().SetEcho(false);
        // The layers have to be loaded before the ground is made, because the result of looking up
        // "Ground" is dereferenced without a check.
        EXPECT_TRUE(
            engine.Service<Settings>().LoadText(R"({"physics": {"layers": ["Default", "Ground"]}})", "physics.json"));
        GameObject& ground = engine.CreateObject("Ground");
        ground.SetLayer(*engine.Service<PhysicsLayers>().Find("Ground"));
        ground.transform().SetLocalScale({200, 1, 200});
        // The centre lies half a unit down, so a collider one unit high has its top face at y = 0,
        // the level the machines stand on.
        ground.AddComponent<BoxCollider>()->SetCenter({0, -0.5f, 0});

        tractor = &Machine("Tractor", {0, 0, 0}, {2, 2, 4}, {2.4f, 2.4f, 4});
        // The volume is larger than the body: it reaches y = 5 where the mesh ends at 4, and 4 m
        // from the centre along z where the mesh ends at 2.5. An eye at height 4.6 is thus inside
        // the volume only.
        Machine("Harvester", {10, 0, 0}, {3, 4, 5}, {4, 5, 8});
        // The roof spans y = 5 to 5.4 and gets neither a collider nor a CarController, so an eye
        // at 5.2 can only meet its mesh.
        Shape("Shed", "Roof", {0, 5, -20}, {6, 0.4f, 6});

        camera = engine.CreateObject("Camera").AddComponent<Camera>();
    }
    // Adds a vehicle and a collider to the root, while the mesh stays on the child. That is why a
    // volume fault names "Harvester" and a mesh fault "Harvester/Body".
    GameObject& Machine(const std::string& name, Vector3 at, Vector3 body, Vector3 volume) {
        GameObject& machine = Shape(name, "Body", at, body);
        machine.AddComponent<CarController>();
        auto* box = machine.AddComponent<BoxCollider>();
        box->SetSize(volume);
        // Half the height lifts the volume onto the ground: a height of 2.4 gives a centre at 1.2
        // and a span from 0 to 2.4.
        box->SetCenter({0, volume.y / 2, 0});
        return machine;
    }
    // A box of that size standing on `at`, as a child named `part`.
    GameObject& Shape(const std::string& name, const std::string& part, Vector3 at, Vector3 size) {
        GameObject& root = engine.CreateObject(name);
        root.transform().SetPosition(at);
        GameObject& mesh = engine.CreateObject(part, &root.transform());
        // The mesh is centred on its own origin, so it is raised by half its height; a body 4 high
        // sits at y = 2 and spans 0 to 4.
        mesh.transform().SetLocalPosition({0, size.y / 2, 0});
        mesh.transform().SetLocalScale(size);
        mesh.AddComponent<MeshRenderer>();
        return root;
    }

    Engine engine;
    GameObject* tractor = nullptr;
    Camera* camera = nullptr;
};

TEST_F(CameraYard, NamesEachWayAViewFailsThePlayer) {
    struct Case {
        const char* name;
        Vector3 eye;
        Vector3 lookAt;
        // Whether the tractor is passed as the machine the camera is mounted on. The two cases
        // with the eye at (0, 1.5, 0.5) differ only in this: mounted, the tractor's own volume and
        // mesh are no fault; otherwise both are reported.
        bool mounted;
        std::vector<std::string> faults;
    };
    const std::vector<Case> cases = {
        {"behind and above", {0, 4, -10}, {0, 1, 0}, false, {}},
        {"under the ground", {0, -0.5f, -10}, {0, 1, 0}, false, {"the near plane is under the ground"}},
        {"in the harvester's cab",
         {10, 2, 0},
         {0, 1, 0},
         false,
         {"the near plane is inside the volume of Harvester", "the near plane is inside the mesh Harvester/Body"}},
        {"above the harvester's cab, inside its volume",
         {10, 4.6f, 3},
         {0, 1, 0},
         false,
         {"the near plane is inside the volume of Harvester"}},
        {"in the shed's roof", {0, 5.2f, -20}, {0, 1, 0}, false, {"the near plane is inside the mesh Shed/Roof"}},
        {"looking away", {0, 4, -10}, {0, 4, -30}, false, {"the followed machine Tractor is out of view"}},
        {"the tractor's own cab view", {0, 1.5f, 0.5f}, {0, 1.3f, 10}, true, {}},
        {"inside the tractor, not on a mount",
         {0, 1.5f, 0.5f},
         {0, 1.3f, 10},
         false,
         {"the near plane is inside the volume of Tractor", "the near plane is inside the mesh Tractor/Body"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->transform().SetPosition(c.eye);
        camera->transform().LookAt(c.lookAt);
        const std::vector<std::string> faults =
            CameraCheck::ViewFaults(engine, *tractor, c.mounted ? tractor : nullptr);
        std::string all;
        for (const std::string& fault : faults) all += fault + "\n";
        // The counts must agree before the loop below uses one index for both lists.
        ASSERT_EQ(faults.size(), c.faults.size()) << all;
        // A fault may carry details in brackets, which are cut off before comparing. Without " ("
        // the search gives npos and the whole text is kept.
        for (std::size_t i = 0; i < faults.size(); ++i)
            EXPECT_EQ(faults[i].substr(0, faults[i].find(" (")), c.faults[i]) << all;
    }
}

TEST_F(CameraYard, AMachineTooSmallOnTheScreenIsOutOfViewAndNoCameraIsAFault) {
    // The camera looks straight at the tractor from 2000 m away, so direction cannot be the
    // reason; the machine is simply too small in the picture.
    camera->transform().SetPosition({0, 4, -2000});
    camera->transform().LookAt({0, 1, 0});
    const std::vector<std::string> far = CameraCheck::ViewFaults(engine, *tractor, nullptr);
    ASSERT_EQ(far.size(), 1u);
    // A search limited to position 0 tests for a prefix, so details after the name do not matter.
    EXPECT_EQ(far[0].rfind("the followed machine Tractor is out of view", 0), 0u) << far[0];

    // With its only camera disabled the yard has no view to judge, and that single fault is the
    // whole answer.
    camera->SetEnabled(false);
    EXPECT_EQ(CameraCheck::ViewFaults(engine, *tractor, nullptr),
              std::vector<std::string>{"no camera shows the level"});
}

}  // namespace
}  // namespace furrow::test
