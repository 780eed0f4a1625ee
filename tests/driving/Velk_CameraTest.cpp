/*
 * Runs Velk_Camera in a headless engine and checks which vehicle it picks, where it sits, how its
 * field of view moves, how knocks shake it and how the change-camera key steps through its modes.
 * The fixture offers one ready rig, while tests that replay a scene for several cases build a
 * fresh Engine for each, so no smoothed or saved state carries over. Vehicles, preferences and
 * settings are put in place before the first frame, and results are read from the rig, the camera
 * and the log. Some tests call the rig's methods directly, without a frame in between.
 */
#include "core/SceneTestSupport.h"
#include "driving/VehicleCollisionRelay.h"
#include "driving/Velk_Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/vehicles/VehicleCameraConfig.h"
#include "platform/vehicles/VehicleSettings.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace furrow::test {
namespace {

// Has to equal the step HeadlessClock gives a frame, since the SmoothApproach expectations are
// worked out from it.
constexpr float kFrame = 1.0f / 60;

// A rig as the road scenes have it (rig, pivot, camera) and vehicles that
// hold still (kinematic) while reporting whatever velocity a case gives them.
struct ChaseCamera : ::testing::Test {
    ChaseCamera() {
        // Only stops the printing: messages are still kept, and tests search them with
        // log().Contains.
        engine.log().SetEcho(false);
        GameObject& rigObject = engine.CreateObject("Rig");
        GameObject& pivotObject = engine.CreateObject("Pivot", &rigObject.transform());
        view = engine.CreateObject("Camera", &pivotObject.transform()).AddComponent<Camera>();
        rig = rigObject.AddComponent<Velk_Camera>();
        rig->pivot = &pivotObject;
    }
    // Does not put the vehicle in rig->Cars, so the caller decides whether the rig may choose it.
    GameObject& AddVehicle(const std::string& name, Vector3 position = {10, 0, 20}) {
        GameObject& car = engine.CreateObject(name);
        car.transform().SetPosition(position);
        Rigidbody* body = car.AddComponent<Rigidbody>();
        body->SetKinematic(true);
        body->SetUseGravity(false);
        return car;
    }
    GameObject& FollowOne(Vector3 velocity = {}) {
        GameObject& car = AddVehicle("Tractor");
        car.GetComponent<Rigidbody>()->SetVelocity(velocity);
        rig->Cars = {&car};
        return car;
    }
    void Frames(int n) { HeadlessClock(engine).RunFrames(n); }
    void PressChangeCamera() {
        engine.input().Press(KeyCode::C);
        Frames(1);
        engine.input().Release(KeyCode::C);
        Frames(2);
    }
    Transform& rigPose() { return rig->transform(); }

    Engine engine;
    Velk_Camera* rig = nullptr;
    Camera* view = nullptr;
};

TEST_F(ChaseCamera, ShowsOnlyTheSavedVehicleAndFallsBackToTheFirstForASelectionOutsideTheList) {
    struct Case {
        int saved;
        int shown;
        bool logged;
    };
    // With four cars the valid numbers are 0 to 3. A saved 7 or -1 gives vehicle 0 and a log line,
    // while a saved 0 gives the same vehicle without the line, so a fallback can be told from a
    // real choice.
    for (const Case c : {Case{2, 2, false}, Case{0, 0, false}, Case{7, 0, true}, Case{-1, 0, true}}) {
        SCOPED_TRACE("CurrentCarNo " + std::to_string(c.saved));
        Engine fresh;
        fresh.log().SetEcho(false);
        fresh.prefs().SetInt("CurrentCarNo", c.saved);
        auto* camera = fresh.CreateObject("Rig").AddComponent<Velk_Camera>();
        std::vector<GameObject*> cars;
        for (int i = 0; i < 4; ++i) {
            cars.push_back(&fresh.CreateObject("Car" + std::to_string(i)));
            cars.back()->AddComponent<Rigidbody>()->SetUseGravity(false);
            camera->Cars.emplace_back(cars.back());
        }
        HeadlessClock(fresh).RunFrames(2);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(cars[std::size_t(i)]->activeSelf(), i == c.shown) << "car " << i;
        EXPECT_EQ(camera->_playerCar().get(), cars[std::size_t(c.shown)]);
        EXPECT_EQ(camera->SelectedCar.get(), cars[std::size_t(c.shown)]);
        EXPECT_EQ(camera->CarReference.get(), cars[std::size_t(c.shown)]);
        EXPECT_EQ(camera->playerRigid.get(), cars[std::size_t(c.shown)]->GetComponent<Rigidbody>());
        EXPECT_EQ(fresh.log().Contains("Velk_Camera: CurrentCarNo " + std::to_string(c.saved) +
                                       " is not one of the 4 vehicles; vehicle 0 is used"),
                  c.logged);
        EXPECT_TRUE(fresh.log().Contains("Selected vehicle: Car" + std::to_string(c.shown)));
    }
}

TEST_F(ChaseCamera, DrivesTheVehicleItIsGivenInsteadOfTheSavedOneAndHidesTheOthers) {
    engine.prefs().SetInt("CurrentCarNo", 1);
    GameObject& car0 = AddVehicle("Car0");
    GameObject& car1 = AddVehicle("Car1");
    GameObject& bus1 = AddVehicle("Bus1");
    GameObject& bus2 = AddVehicle("Bus2");
    rig->Cars = {&car0, &car1};
    // Index 1 counts within the list passed here. The saved number is also 1, so choosing from the
    // wrong list would show Car1 instead of Bus2.
    rig->DriveFrom({&bus1, &bus2}, 1);
    Frames(2);
    EXPECT_FALSE(car0.activeSelf());
    EXPECT_FALSE(car1.activeSelf());
    EXPECT_FALSE(bus1.activeSelf());
    EXPECT_TRUE(bus2.activeSelf());
    EXPECT_EQ(rig->_playerCar().get(), &bus2);
    EXPECT_TRUE(engine.log().Contains("Selected vehicle: Bus2"));
}

TEST_F(ChaseCamera, ShowsTheDrivingControlsAfterEightSecondsOfGameTime) {
    FollowOne();
    GameObject& canvas = engine.CreateObject("VelkCanvas");
    canvas.SetActive(false);
    rig->VelkCanvas = &canvas;
    RunSeconds(engine, 7.9);
    EXPECT_FALSE(canvas.activeSelf());
    // Game time stands at 7.9 s and the pause adds nothing, though frames keep running. The last
    // 0.2 s brings it to 8.1. A timer on unscaled time would show the canvas during the pause.
    engine.SetTimeScale(0);
    RunSeconds(engine, 5);
    EXPECT_FALSE(canvas.activeSelf());
    engine.SetTimeScale(1);
    RunSeconds(engine, 0.2);
    EXPECT_TRUE(canvas.activeSelf());
}

TEST_F(ChaseCamera, TakingAVehicleSitsOnItLookingTenDegreesDownAndTakesItsCameraConfig) {
    GameObject& car = AddVehicle("Combine", {3, 1, -4});
    auto* config = car.AddComponent<VehicleCameraConfig>();
    config->distance = 9;
    config->height = 3.5f;
    // No frame runs after this call, so position, pitch, config values and playerRigid must all be
    // set before it returns. Ten degrees down gives a forward vector of about (0, -0.174, 0.985).
    rig->SetPlayerCar(&car);
    EXPECT_EQ(rigPose().position(), (Vector3{3, 1, -4}));
    EXPECT_NEAR(rigPose().forward().y, -std::sin(10 * Mathf::Deg2Rad), 1e-5);
    EXPECT_NEAR(rigPose().forward().z, std::cos(10 * Mathf::Deg2Rad), 1e-5);
    EXPECT_EQ(rig->distance, 9);
    EXPECT_EQ(rig->height, 3.5f);
    EXPECT_EQ(rig->playerRigid.get(), car.GetComponent<Rigidbody>());
}

// The chase field of view settles at Lerp(55, 70, speed / 150) + 5.
TEST_F(ChaseCamera, FieldOfViewSettlesWithSpeed) {
    struct Case {
        float kmh;
        float fieldOfView;
    };
    // 75 km/h is halfway, so Lerp gives 62.5 and the view 67.5. At 300 km/h the ratio is 2, which
    // is clamped to 1, hence the same 75 as at 150.
    for (const Case c : {Case{0, 60}, Case{75, 67.5f}, Case{150, 75}, Case{300, 75}}) {
        SCOPED_TRACE(std::to_string(c.kmh) + " km/h");
        Engine fresh;
        fresh.log().SetEcho(false);
        GameObject& rigObject = fresh.CreateObject("Rig");
        Camera* camera = fresh.CreateObject("Camera", &rigObject.transform()).AddComponent<Camera>();
        auto* chase = rigObject.AddComponent<Velk_Camera>();
        GameObject& car = fresh.CreateObject("Car");
        auto* body = car.AddComponent<Rigidbody>();
        body->SetKinematic(true);
        body->SetVelocity({0, 0, c.kmh / 3.6f});
        chase->Cars = {&car};
        // The field of view eases toward its goal, so the run must be long enough for the
        // remaining gap to fall under the tolerance.
        RunSeconds(fresh, 40);
        EXPECT_NEAR(chase->speed, c.kmh, 0.01 + c.kmh * 1e-4);
        EXPECT_NEAR(camera->fieldOfView(), c.fieldOfView, 0.01);
    }
}

TEST_F(ChaseCamera, SitsBehindAForwardVehicleAndSwingsRoundToFaceAReversingOne) {
    struct Case {
        float forwardSpeed;
        float facing;  // dot of the rig's and the vehicle's horizontal headings
        float side;    // sign of the rig's z relative to the vehicle
    };
    // The vehicle faces +z in both cases and only its velocity changes sign. The rig should end up
    // below z 20 when driving forward and above it when reversing; multiplying the offset by side
    // lets one check serve both.
    for (const Case c : {Case{10, 1, -1}, Case{-10, -1, 1}}) {
        SCOPED_TRACE("local forward speed " + std::to_string(c.forwardSpeed));
        Engine fresh;
        fresh.log().SetEcho(false);
        auto* chase = fresh.CreateObject("Rig").AddComponent<Velk_Camera>();
        GameObject& car = fresh.CreateObject("Car");
        car.transform().SetPosition({10, 0, 20});
        auto* body = car.AddComponent<Rigidbody>();
        body->SetKinematic(true);
        body->SetVelocity({0, 0, c.forwardSpeed});
        chase->Cars = {&car};
        RunSeconds(fresh, 10);
        Vector3 heading = chase->transform().forward();
        // The rig also looks downward, so its pitch is dropped before the headings are compared;
        // otherwise the dot would fall short of 1.
        heading.y = 0;
        EXPECT_NEAR(Vector3::Dot(heading.normalized(), Vector3::forward()), c.facing, 1e-3);
        const Vector3 offset = chase->transform().position() - car.transform().position();
        EXPECT_GT(offset.z * c.side, 5);
        EXPECT_NEAR(offset.x, 0, 1e-2);
    }
}

// Drifting keeps the camera on its own line instead of swinging behind the
// vehicle's new heading.
TEST_F(ChaseCamera, AfterASharpTurnTheViewSwingsBehindUnlessDrifting) {
    for (const bool drifting : {false, true}) {
        SCOPED_TRACE(drifting ? "drift" : "simulation");
        Engine fresh;
        fresh.log().SetEcho(false);
        if (drifting)
            fresh.CreateObject("Settings").AddComponent<VehicleSettings>()->behaviourType = DrivingBehaviour::Drift;
        auto* chase = fresh.CreateObject("Rig").AddComponent<Velk_Camera>();
        GameObject& car = fresh.CreateObject("Car");
        car.transform().SetPosition({10, 0, 20});
        auto* body = car.AddComponent<Rigidbody>();
        body->SetKinematic(true);
        body->SetVelocity({0, 0, 20});
        chase->Cars = {&car};
        RunSeconds(fresh, 5);
        // The vehicle now faces +x and its velocity turns with it, so behind it means -x instead
        // of -z. The normal rig has to move there, while the drifting one has to stay on the -z
        // side.
        car.transform().SetEulerAngles({0, 90, 0});
        body->SetVelocity({20, 0, 0});
        RunSeconds(fresh, 6);
        const Vector3 offset = chase->transform().position() - car.transform().position();
        if (drifting) {
            EXPECT_LT(offset.z, -4);
            EXPECT_NEAR(offset.x, 0, 0.5);
        } else {
            EXPECT_LT(offset.x, -4);
            EXPECT_NEAR(offset.z, 0, 0.5);
        }
    }
}

TEST_F(ChaseCamera, SmoothApproachFollowsItsClosedForm) {
    FollowOne();
    // SmoothApproach works with the engine's frame time, so one frame has to run before it is
    // called directly.
    Frames(1);
    const float t = kFrame * 30;  // frame time times speed
    const Vector3 target{4, 2, 9};
    // A still target: the gap shrinks by e^-t.
    const Vector3 still = rig->SmoothApproach({1, 2, 3}, target, target, 30);
    // Here t is 0.5 and e^-t about 0.607. The gap (-3, 0, -6) shrinks to about (-1.82, 0, -3.64),
    // which puts the result near (2.18, 2, 5.36).
    const Vector3 expected = target + (Vector3{1, 2, 3} - target) * std::exp(-t);
    EXPECT_NEAR(still.x, expected.x, 1e-5);
    EXPECT_NEAR(still.y, expected.y, 1e-5);
    EXPECT_NEAR(still.z, expected.z, 1e-5);
    // A target moving at u per second: a follower u / speed behind keeps that lag.
    const Vector3 u{0, 0, 12};
    const Vector3 pastTarget{4, 2, 9};
    const Vector3 movedTarget = pastTarget + u * kFrame;
    // The lag is 12 / 30 = 0.4 and the target moves 12 / 60 = 0.2, so the follower goes from z 8.6
    // to 8.8 while the target goes from 9 to 9.2. Easing toward the end position alone would give
    // about 8.84, which is why the past target is passed too.
    const Vector3 lagging = rig->SmoothApproach(pastTarget - u / 30, pastTarget, movedTarget, 30);
    EXPECT_NEAR(Vector3::Distance(lagging, movedTarget - u / 30), 0, 1e-5);
}

TEST_F(ChaseCamera, SmoothApproachStaysPutForAZeroPointAnInfiniteSpeedOrAPausedFrame) {
    FollowOne();
    Frames(1);
    const Vector3 here = rigPose().position();
    const Vector3 a{1, 2, 3}, b{4, 5, 6};
    // An exactly zero vector in any of the three point arguments makes the call return the rig's
    // own position, whatever the other two hold.
    EXPECT_EQ(rig->SmoothApproach(Vector3::zero(), a, b, 30), here);
    EXPECT_EQ(rig->SmoothApproach(a, Vector3::zero(), b, 30), here);
    EXPECT_EQ(rig->SmoothApproach(a, b, Vector3::zero(), 30), here);
    EXPECT_EQ(rig->SmoothApproach(a, b, a, INFINITY), here);
    // The frame time is 0 here, so no target velocity can be worked out from two positions. The
    // result is the rig's position, not the past position passed in.
    engine.SetTimeScale(0);
    Frames(1);
    EXPECT_EQ(rig->SmoothApproach(a, b, a, 30), rigPose().position());
}

TEST_F(ChaseCamera, APausedFrameLeavesTheChaseViewWhereItWas) {
    FollowOne({0, 0, 15});
    RunSeconds(engine, 2);
    const Vector3 before = rigPose().position();
    engine.SetTimeScale(0);
    Frames(3);
    EXPECT_EQ(rigPose().position(), before);
    EXPECT_TRUE(std::isfinite(view->fieldOfView()));
    // A NaN from dividing by a zero frame time would stay in the smoothed values, so the position
    // is read again once time runs.
    engine.SetTimeScale(1);
    Frames(3);
    EXPECT_TRUE(std::isfinite(rigPose().position().x));
}

TEST_F(ChaseCamera, ALightKnockOrAScrapeMovesNothingAndAHardKnockKicksAndDecays) {
    FollowOne();
    RunSeconds(engine, 3);
    ASSERT_NEAR(view->fieldOfView(), 60, 0.01);
    // The rig looks along +z: a knock along x meets its side square on.
    const auto knock = [&](Vector3 relativeVelocity, Vector3 normal) {
        furrow::Collision hit;
        hit.relativeVelocity = relativeVelocity;
        hit.normal = normal;
        rig->Collision(hit);
    };
    // The first knock is too slow. The second is as fast as the hard one below, but its velocity
    // is at right angles to the normal (dot product 0), so it only scrapes.
    knock({-4, 0, 0}, {1, 0, 0});
    knock({-20, 0, 0}, {0, 0, 1});
    EXPECT_EQ(rig->collisionPos, Vector3::zero());
    EXPECT_EQ(rig->index, 0);
    EXPECT_NEAR(view->fieldOfView(), 60, 0.01);

    // Same velocity as the scrape, with the normal now along it. The kick takes effect inside the
    // call, before any frame: 2 units sideways, 20 degrees of roll and a field of view cut from 60
    // to 40.
    knock({-20, 0, 0}, {1, 0, 0});
    EXPECT_NEAR(rig->localVector.x, -0.4f, 1e-4);
    EXPECT_NEAR(rig->collisionPos.x, 2, 1e-3);
    EXPECT_NEAR(rig->collisionRot.eulerAngles().z, 20, 1e-2);
    EXPECT_NEAR(view->fieldOfView(), 40, 0.01);
    EXPECT_EQ(rig->index, 4);

    RunSeconds(engine, 0.1);
    EXPECT_GT(rig->pivot->transform().localPosition().x, 0.3f);  // the pivot is thrown sideways
    EXPECT_LT(view->fieldOfView(), 57);                          // and the view wobbles
    RunSeconds(engine, 3);
    EXPECT_LT(rig->collisionPos.magnitude(), 1e-3);
    EXPECT_LE(rig->index, 0);
    EXPECT_NEAR(view->fieldOfView(), 60, 0.05);  // the wobble phase stops just below 0
    EXPECT_LT(rig->pivot->transform().localPosition().magnitude(), 1e-3);
}

TEST_F(ChaseCamera, TheFollowedVehiclesCollisionsReachTheCameraAndAnotherOnesDoNot) {
    GameObject& followed = FollowOne();
    GameObject& other = AddVehicle("Other");
    Frames(2);
    // AddVehicle attaches no relay, so a vehicle gets one by being taken. Other keeps its relay
    // after the switch back, but a hit through it must no longer reach the rig.
    rig->SetPlayerCar(&other);
    rig->SetPlayerCar(&followed);
    furrow::Collision hit;
    hit.relativeVelocity = {-20, 0, 0};
    hit.normal = {1, 0, 0};
    other.GetComponent<VehicleCollisionRelay>()->OnCollisionEnter(hit);
    EXPECT_EQ(rig->index, 0);
    followed.GetComponent<VehicleCollisionRelay>()->OnCollisionEnter(hit);
    EXPECT_EQ(rig->index, 4);
}

TEST_F(ChaseCamera, KnocksOnlyCountInTheChaseView) {
    FollowOne();
    rig->cameraSwitchCount = Velk_Camera::FIXEDMode;
    // Without a roadside camera FIXED would pass on to the chase view, where this same knock does
    // move the camera.
    engine.CreateObject("Roadside").AddComponent<FixedRoadsideCamera>();
    Frames(2);
    furrow::Collision hit;
    hit.relativeVelocity = {-20, 0, 0};
    hit.normal = {1, 0, 0};
    rig->Collision(hit);
    EXPECT_EQ(rig->collisionPos, Vector3::zero());
}

// Each press of the change-camera key, starting in TPS, for vehicles with and
// without mounts: a mode whose mount is missing passes on to the one after.
TEST_F(ChaseCamera, TheChangeCameraKeySkipsModesWhoseMountIsMissing) {
    struct Case {
        const char* name;
        bool hood, wheel, roadside;
        std::vector<int> modes;  // after each press
    };
    // Mode 0 is the chase view, 1 the hood, 2 the wheel and 3 the roadside camera. A missing hood
    // mount sends mode 1 to 3, not 2, so the wheel view is skipped even though its mount exists.
    // With no mounts at all, one press goes through 1 and 3 back to 0.
    const std::vector<Case> cases = {
        {"every mount", true, true, true, {1, 2, 3, 0}},
        {"no hood mount", false, true, true, {3, 0, 3, 0}},
        {"no roadside camera", true, true, false, {1, 2, 0, 1}},
        {"nothing but the chase view", false, false, false, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine fresh;
        fresh.log().SetEcho(false);
        auto* chase = fresh.CreateObject("Rig").AddComponent<Velk_Camera>();
        GameObject& car = fresh.CreateObject("Car");
        car.AddComponent<Rigidbody>()->SetKinematic(true);
        GameObject& hood = fresh.CreateObject("Hood", &car.transform());
        hood.transform().SetLocalPosition({0, 1.5f, 1});
        if (c.hood) hood.AddComponent<CameraMount>()->view = CameraMount::View::Hood;
        GameObject& wheel = fresh.CreateObject("Wheel", &car.transform());
        wheel.transform().SetLocalPosition({1, 0.4f, 1.5f});
        if (c.wheel) wheel.AddComponent<CameraMount>()->view = CameraMount::View::Wheel;
        FixedRoadsideCamera* roadside =
            c.roadside ? fresh.CreateObject("Roadside").AddComponent<FixedRoadsideCamera>() : nullptr;
        chase->Cars = {&car};
        HeadlessClock clock(fresh);
        clock.RunFrames(2);
        for (std::size_t press = 0; press < c.modes.size(); ++press) {
            SCOPED_TRACE("press " + std::to_string(press + 1));
            fresh.input().Press(KeyCode::C);
            clock.RunFrames(1);
            fresh.input().Release(KeyCode::C);
            // Passing on can take more than one frame, so these let a chain such as 1, 3, 0 finish
            // before the mode is read.
            clock.RunFrames(3);
            EXPECT_EQ(chase->cameraMode, c.modes[press]);
            EXPECT_EQ(chase->cameraSwitchCount, c.modes[press]);
            const Transform* parent = chase->transform().parent();
            EXPECT_EQ(parent, c.modes[press] == 1   ? &hood.transform()
                              : c.modes[press] == 2 ? &wheel.transform()
                                                    : nullptr);
            if (parent != nullptr) {
                EXPECT_EQ(chase->transform().position(), parent->position());
                EXPECT_EQ(chase->targetFieldOfView, c.modes[press] == 1 ? 70 : 60);
            }
            if (roadside != nullptr) {
                EXPECT_EQ(roadside->tracking(), c.modes[press] == 3);
                // The target is pinned down only in mode 3; in other modes one left from before is
                // allowed.
                EXPECT_EQ(roadside->target(), c.modes[press] == 3 ? &car : roadside->target());
            }
        }
    }
}

TEST_F(ChaseCamera, ChangeCameraWrapsAnyCountPastTheLastMode) {
    for (const int start : {3, 4, 9}) {
        // No frame runs, so only the counting is tested and mounts play no part: below, 1 goes to
        // 2 although there is no wheel mount.
        rig->cameraSwitchCount = start;
        rig->ChangeCamera();
        EXPECT_EQ(rig->cameraSwitchCount, 0) << "from " << start;
    }
    rig->cameraSwitchCount = 1;
    rig->ChangeCamera();
    EXPECT_EQ(rig->cameraSwitchCount, 2);
}

TEST_F(ChaseCamera, TheSceneSettingsNameTheChangeCameraKey) {
    FollowOne();
    engine.CreateObject("Settings").AddComponent<VehicleSettings>()->changeCameraKey = KeyCode::V;
    Frames(2);
    PressChangeCamera();
    EXPECT_EQ(rig->cameraSwitchCount, 0);
    engine.input().Press(KeyCode::V);
    // Exactly one frame: this scene has no roadside camera either, so with more frames FIXED would
    // in turn pass on to the chase view and the count would return to 0.
    Frames(1);
    EXPECT_EQ(rig->cameraSwitchCount, 3);  // no hood mount: FPS passes on to FIXED
}

}  // namespace
}  // namespace furrow::test
