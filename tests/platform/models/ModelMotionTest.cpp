/*
 * Runs the components that move model nodes inside a real engine, stepped frame by frame by
 * HeadlessClock. The fixture writes small carts to disk with WriteGlbModel, the model library
 * loads them by name, and each test moves objects or sets component fields and then runs frames.
 * The results are read from the components' own angles and from the turns the ModelRenderer holds
 * for its nodes, which is where the wheels, driver, hinge and spinner all leave their work. The
 * last test checks what ModelFaults reports about names that do not resolve.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/models/GltfModelFile.h"
#include "platform/models/ModelFaults.h"
#include "platform/models/ModelHinge.h"
#include "platform/models/ModelLibrary.h"
#include "platform/models/ModelNodeDriver.h"
#include "platform/models/ModelRenderer.h"
#include "platform/models/ModelSpinner.h"
#include "platform/models/ModelWheels.h"
#include "platform/text/Expected.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace furrow {
namespace {

// A cart with wheels half a metre in radius: front ones on steering hubs
// 1 m ahead of the middle, back ones 1 m behind it.
Model Cart(float steerAt) {
    // steerAt is the hub's z, and the fixed wheel sits at its negative: 1 puts steering in front,
    // -1 behind. Either way the axles are 2 m apart.
    Model model;
    ModelMesh wheel;
    // Two opposite corners are enough to make the bounds run from -0.5 to 0.5 in y and z, which is
    // the half-metre radius; the third vertex completes a triangle.
    wheel.vertices = {{{-0.1f, -0.5f, -0.5f}, {0, 1, 0}, {255, 255, 255, 255}},
                      {{0.1f, 0.5f, 0.5f}, {0, 1, 0}, {255, 255, 255, 255}},
                      {{0.1f, 0.5f, -0.5f}, {0, 1, 0}, {255, 255, 255, 255}}};
    wheel.indices = {0, 1, 2};
    wheel.UpdateBounds();
    model.meshes.push_back(wheel);
    // Links parent and child both ways. A parent has to be added before its children, since its
    // entry is looked up by index. The returned index lets calls be nested.
    const auto add = [&](std::string name, int parent, Vector3 at, int mesh) {
        model.nodes.push_back({std::move(name), parent, {}, at, Quaternion::identity(), {1, 1, 1}, mesh});
        const int index = int(model.nodes.size() - 1);
        if (parent >= 0) model.nodes[std::size_t(parent)].children.push_back(index);
        return index;
    };
    add("Cart", -1, {}, -1);
    // The inner call runs first, so Steer becomes node 1 and Wheel node 2. Wheel sits at the hub's
    // own origin and therefore steers with it.
    add("Wheel", add("Steer", 0, {-1, 0.5f, steerAt}, -1), {}, 0);
    add("Fixed", 0, {-1, 0.5f, -steerAt}, 0);
    add("Arm", 0, {0, 1, 0}, -1);
    return model;
}

// GoogleTest makes a new fixture for each test, so engine and objects do not carry over, and the
// model files are written anew each time.
class ModelMotion : public ::testing::Test {
protected:
    void SetUp() override {
        directory_ = std::filesystem::temp_directory_path() / ("furrow-motion-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory_ / "models");
        for (const auto& [file, steerAt] : {std::pair{"front.glb", 1.0f}, std::pair{"back.glb", -1.0f}})
            std::ofstream(directory_ / "models" / file, std::ios::binary) << WriteGlbModel(Cart(steerAt)).value();
        // Model names such as "models/front.glb" are relative to this folder.
        engine.Service<ModelLibrary>().SetDirectory(directory_.string());
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    // Points wheels at the newest cart's component. That pointer is good only while the cart
    // exists.
    GameObject& MakeCart(const std::string& model) {
        GameObject& cart = engine.CreateObject("Cart");
        cart.AddComponent<ModelRenderer>()->SetModel(model);
        wheels = cart.AddComponent<ModelWheels>();
        wheels->spinNodes = {"Wheel", "Fixed"};
        wheels->steerNodes = {"Steer"};
        return cart;
    }

    // Moves the object `step` metres along its forward a frame while turning `yaw` degrees a frame.
    void Drive(GameObject& cart, float step, float yaw, int frames) {
        // Runs one frame before moving, so that components have a starting place to measure the
        // first step from. On a later call it is simply one more frame at rest.
        HeadlessClock clock(engine);
        clock.RunFrames(1);
        for (int i = 0; i < frames; ++i) {
            Transform& t = cart.transform();
            // Multiplying from the left turns about the world's y axis. The turn comes before the
            // step, so the step already follows the new forward.
            t.SetRotation(Quaternion::Euler(0, yaw, 0) * t.rotation());
            t.SetPosition(t.position() + t.forward() * step);
            clock.RunFrames(1);
        }
    }

    Engine engine;
    ModelWheels* wheels = nullptr;
    std::filesystem::path directory_;
};

TEST_F(ModelMotion, WheelsRollByTheDistanceOverTheirRadius) {
    GameObject& cart = MakeCart("models/front.glb");
    Drive(cart, 0.1f, 0, 10);
    // Ten steps of 0.1 m make 1 m; over a radius of 0.5 m that is 2 radians, about 114.6 degrees.
    const float rolled = 1.0f / 0.5f * Mathf::Rad2Deg;
    // The angles follow the order of spinNodes: Wheel, then Fixed.
    ASSERT_EQ(wheels->spinAngles().size(), 2u);
    EXPECT_NEAR(wheels->spinAngles()[0], rolled, 0.05f);
    EXPECT_NEAR(wheels->spinAngles()[1], rolled, 0.05f);
    const auto& turns = cart.GetComponent<ModelRenderer>()->turns();
    const auto wheel = std::find_if(turns.begin(), turns.end(), [](const auto& t) { return t.node == "Wheel"; });
    ASSERT_NE(wheel, turns.end());
    EXPECT_NEAR(Quaternion::Angle(wheel->rotation, Quaternion::Euler(rolled, 0, 0)), 0, 0.1f);
    // Backs over the same metre, so the angle has to come down from 114.6 to zero rather than
    // grow.
    Drive(cart, -0.1f, 0, 10);
    EXPECT_NEAR(wheels->spinAngles()[0], 0, 0.05f) << "backing up rolls them back";
    EXPECT_NEAR(wheels->steerAngle(), 0, 0.01f) << "a straight line needs no steering";
}

TEST_F(ModelMotion, WheelsOfACartStandingStillKeepTheirTurnAndRollOnFromIt) {
    GameObject& cart = MakeCart("models/front.glb");
    // One degree a frame gives the steering an angle other than zero; otherwise holding it could
    // not be told from resetting it.
    Drive(cart, 0.1f, 1, 10);
    const float spin = wheels->spinAngles()[0], steer = wheels->steerAngle();
    // A copy, not a reference, because the frames that follow may change the renderer's own list.
    const std::vector<ModelRenderer::NodeTurn> turns = cart.GetComponent<ModelRenderer>()->turns();
    Drive(cart, 0, 0, 30);
    // Exact equality: 31 frames at rest must not add even a rounding error.
    EXPECT_EQ(wheels->spinAngles()[0], spin);
    EXPECT_EQ(wheels->steerAngle(), steer);
    ASSERT_EQ(cart.GetComponent<ModelRenderer>()->turns().size(), turns.size());
    for (std::size_t i = 0; i < turns.size(); ++i)
        EXPECT_NEAR(Quaternion::Angle(cart.GetComponent<ModelRenderer>()->turns()[i].rotation, turns[i].rotation), 0,
                    0.01f)
            << turns[i].node;
    Drive(cart, 0.1f, 0, 10);
    EXPECT_NEAR(wheels->spinAngles()[0], spin + 1.0f / 0.5f * Mathf::Rad2Deg, 0.05f);
}

TEST_F(ModelMotion, SteeringFollowsTheTurnFromInFrontOrBehind) {
    struct Case {
        const char* model;
        float step, yaw;
        int sign;
    };
    // The sign flips once for each thing reversed: the yaw, the end the steering wheels are on, or
    // the direction of travel.
    for (const Case& c : {Case{"models/front.glb", 0.1f, 1, 1}, Case{"models/front.glb", 0.1f, -1, -1},
                          Case{"models/back.glb", 0.1f, 1, -1}, Case{"models/front.glb", -0.1f, 1, -1}}) {
        GameObject& cart = MakeCart(c.model);
        // One degree is 0.01745 radians, over 0.1 m a curvature of 0.1745 per metre. Times the 2 m
        // wheelbase that is 0.349, the tangent of about 19.2 degrees.
        Drive(cart, c.step, c.yaw, 60);
        // Wheelbase 2 m, 1 degree for each 0.1 m: the angle whose tangent is 2 * 0.1745.
        EXPECT_NEAR(wheels->steerAngle(), float(c.sign) * std::atan(2 * 0.17453f) * Mathf::Rad2Deg, 0.5f)
            << c.model << " step " << c.step << " yaw " << c.yaw;
        // From here until the next MakeCart, wheels points at a component of the destroyed cart
        // and must not be used.
        engine.Destroy(cart);
        HeadlessClock(engine).RunFrames(1);
    }
}

TEST_F(ModelMotion, ADriverMovesItsNodeByHowFarItsObjectMoved) {
    GameObject& cart = MakeCart("models/front.glb");
    GameObject& arm = engine.CreateObject("Arm");
    arm.transform().SetParent(&cart.transform(), false);
    // The same place the Arm node has in the model, one metre up.
    arm.transform().SetLocalPosition({0, 1, 0});
    ModelNodeDriver* driver = arm.AddComponent<ModelNodeDriver>();
    driver->renderer = cart.GetComponent<ModelRenderer>();
    driver->node = "Arm";
    HeadlessClock clock(engine);
    // This frame gives the driver the pose that later movement is measured from. Without it the
    // arm would already have moved before the driver first saw it.
    clock.RunFrames(1);
    arm.transform().SetLocalPosition({0, 1.5f, 0});
    arm.transform().SetLocalRotation(Quaternion::Euler(0, 0, 70));
    clock.RunFrames(1);
    const auto& turns = cart.GetComponent<ModelRenderer>()->turns();
    const auto turn = std::find_if(turns.begin(), turns.end(), [](const auto& t) { return t.node == "Arm"; });
    ASSERT_NE(turn, turns.end());
    // The arm went from y 1 to 1.5, so the node's offset is the 0.5 between them, not the new
    // position.
    EXPECT_NEAR(Vector3::Distance(turn->offset, {0, 0.5f, 0}), 0, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(turn->rotation, Quaternion::Euler(0, 0, 70)), 0, 0.01f);
}

TEST_F(ModelMotion, AHingeSwingsItsNodesOpenAndBackFromWhereTheyAre) {
    GameObject& cart = engine.CreateObject("Cart");
    cart.AddComponent<ModelRenderer>()->SetModel("models/front.glb");
    ModelHinge* hinge = cart.AddComponent<ModelHinge>();
    hinge->nodes = {"Arm", "Steer"};
    // Paired with nodes by position: Arm opens 80 degrees about x, Steer -40 about z.
    hinge->openAngles = {{80, 0, 0}, {0, 0, -40}};
    hinge->seconds = 0.5f;
    // Searches the list afresh on each call, so it does not hold on to an entry across frames. A
    // node that is not listed gives four zeros, which is no rotation at all.
    const auto turnOf = [&](const char* node) {
        const auto& turns = cart.GetComponent<ModelRenderer>()->turns();
        const auto turn = std::find_if(turns.begin(), turns.end(), [&](const auto& t) { return t.node == node; });
        return turn == turns.end() ? Quaternion{0, 0, 0, 0} : turn->rotation;
    };
    HeadlessClock clock(engine);
    clock.RunFrames(1);
    EXPECT_NEAR(Quaternion::Angle(turnOf("Arm"), Quaternion::identity()), 0, 0.01f) << "starts closed, at rest";
    hinge->SetOpen(true);
    // At 60 frames a second 15 frames are 0.25 s, half of the 0.5 s swing, so about 40 of the 80
    // degrees.
    clock.RunFrames(15);
    const float halfway = Quaternion::Angle(turnOf("Arm"), Quaternion::identity());
    EXPECT_NEAR(halfway, 40, 2) << "eased: half the time, half the way";
    // Brings the total to 35 frames where 30 are enough; the surplus shows that the hinge stops at
    // its open angle instead of running past it.
    clock.RunFrames(20);
    EXPECT_NEAR(Quaternion::Angle(turnOf("Arm"), Quaternion::Euler(80, 0, 0)), 0, 0.01f);
    EXPECT_NEAR(Quaternion::Angle(turnOf("Steer"), Quaternion::Euler(0, 0, -40)), 0, 0.01f);
    hinge->SetOpen(false);
    // Six frames take back a fifth of the swing's time and the next one returns a thirtieth. At an
    // even pace that would leave about 67 of 80 degrees, so exceeding 70 also depends on the
    // easing being slow near the open end.
    clock.RunFrames(6);
    hinge->SetOpen(true);
    clock.RunFrames(1);
    EXPECT_GT(Quaternion::Angle(turnOf("Arm"), Quaternion::identity()), 70) << "turned back before closing far";
    hinge->SetOpen(false);
    clock.RunFrames(40);
    EXPECT_NEAR(Quaternion::Angle(turnOf("Arm"), Quaternion::identity()), 0, 0.01f);
    // Exactly zero: closing must end on the limit, not merely close to it.
    EXPECT_EQ(hinge->amount(), 0);
}

TEST_F(ModelMotion, OpenNodesRockAsTheMachineDrivesAndHoldStillWhenItStops) {
    GameObject& cart = engine.CreateObject("Cart");
    cart.AddComponent<ModelRenderer>()->SetModel("models/front.glb");
    ModelHinge* hinge = cart.AddComponent<ModelHinge>();
    hinge->nodes = {"Arm"};
    hinge->openAngles = {{0, 0, 80}};
    hinge->swing = 4;
    hinge->SetOpen(true);
    // Held by reference across frames, so each reading sees the current state. Arm is the one node
    // moved here, hence entry 0; at() throws if the renderer lists nothing.
    const auto& turns = cart.GetComponent<ModelRenderer>()->turns();
    const auto offOpen = [&] { return Quaternion::Angle(turns.at(0).rotation, Quaternion::Euler(0, 0, 80)); };
    HeadlessClock clock(engine);
    clock.RunFrames(60);
    EXPECT_NEAR(offOpen(), 0, 0.01f) << "standing still";
    float most = 0;
    for (int frame = 0; frame < 180; ++frame) {
        cart.transform().SetPosition(cart.transform().position() + Vector3{0, 0, 0.1f});  // 6 m/s
        clock.RunFrames(1);
        // The first second is left out while the rocking builds up. The largest reading is kept
        // because a rocking node keeps passing through its middle, where a single frame could read
        // almost nothing.
        if (frame > 60) most = std::max(most, offOpen());
    }
    EXPECT_GT(most, 2) << "rocking at full speed";
    // The swing of 4 degrees is the furthest a node may lean from open, with a little room for
    // rounding.
    EXPECT_LE(most, 4.01f);
    clock.RunFrames(300);
    EXPECT_NEAR(offOpen(), 0, 0.05f) << "settled once stopped";
}

TEST_F(ModelMotion, ASpinnerTurnsItsNodeByGameTimeAndHoldsStillWhilePaused) {
    GameObject& mill = engine.CreateObject("Mill");
    mill.AddComponent<ModelRenderer>()->SetModel("models/front.glb");
    ModelSpinner* spinner = mill.AddComponent<ModelSpinner>();
    spinner->node = "Arm";
    spinner->degreesPerSecond = 45;
    const auto& turns = mill.GetComponent<ModelRenderer>()->turns();
    HeadlessClock clock(engine);
    // A frame turns the node by 0.75 degrees, so the tolerance of 1 below absorbs one frame more
    // or less in a second.
    clock.RunFrames(61);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_NEAR(spinner->angle(), 45, 1) << "a second of game time";
    EXPECT_NEAR(Quaternion::Angle(turns[0].rotation, Quaternion::AngleAxis(spinner->angle(), {0, 0, 1})), 0, 0.01f);
    engine.SetTimeScale(0);
    const float paused = spinner->angle();
    clock.RunFrames(30);
    EXPECT_EQ(spinner->angle(), paused);
    engine.SetTimeScale(1);
    // Ten more seconds add 450 degrees to the 45 or so already there, which forces the angle past
    // 360 and makes it wrap.
    clock.RunFrames(600);
    EXPECT_GE(spinner->angle(), 0);
    EXPECT_LT(spinner->angle(), 360) << "kept within a turn";
}

TEST_F(ModelMotion, FaultsNameAMissingModelAndEveryMovedNodeItLacks) {
    // An engine with no models has nothing to report.
    EXPECT_TRUE(ModelFaults(engine).empty());
    GameObject& cart = MakeCart("models/front.glb");
    // Steer, which the model has, stays in the list beside Rudder, so only the second name may be
    // reported. Arm plays the same part for the driver and the hinge below.
    wheels->steerNodes.push_back("Rudder");
    engine.CreateObject("Ghost").AddComponent<ModelRenderer>()->SetModel("models/ghost.glb");
    GameObject& arm = engine.CreateObject("Arm");
    ModelNodeDriver* driver = arm.AddComponent<ModelNodeDriver>();
    driver->renderer = cart.GetComponent<ModelRenderer>();
    driver->node = "Arm";
    ModelHinge* hinge = cart.AddComponent<ModelHinge>();
    hinge->nodes = {"Arm", "Door"};
    cart.AddComponent<ModelSpinner>()->node = "Sails";
    const std::vector<std::string> faults = ModelFaults(engine);
    ASSERT_EQ(faults.size(), 4u);
    // Ghost comes first although Cart was created before it, so the order is not that of creation.
    // Searching backwards from position 0 tests for a prefix; the rest of the line is the reason
    // the model could not be read, which is not pinned here.
    EXPECT_EQ(faults[0].rfind("Ghost: models/ghost.glb: ", 0), 0u) << faults[0];
    EXPECT_EQ(faults[1], "Cart: models/front.glb has no node Rudder");
    EXPECT_EQ(faults[2], "Cart: models/front.glb has no node Door");
    EXPECT_EQ(faults[3], "Cart: models/front.glb has no node Sails");
}

}  // namespace
}  // namespace furrow
