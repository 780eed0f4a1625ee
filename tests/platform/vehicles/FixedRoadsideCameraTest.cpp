/*
 * Follows a vehicle with a roadside camera and checks where the camera stands, where it looks and
 * when its view is on. Tests move the vehicle by hand, run a frame so the camera can react, and
 * compare positions exactly. Tracking begins with Track and ends with StopTracking or when the
 * vehicle disappears.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/vehicles/FixedRoadsideCamera.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

struct RoadsideCamera : ::testing::Test {
    RoadsideCamera() {
        engine.log().SetEcho(false);
        GameObject& post = engine.CreateObject("Roadside");
        roadside = post.AddComponent<FixedRoadsideCamera>();
        // Added after FixedRoadsideCamera, so that component cannot find its Camera at the moment
        // it is itself added.
        view = post.AddComponent<Camera>();
        view->SetDepth(5);
        vehicle.transform().SetPosition({0, 0, 0});
        // Gives the camera a frame without a target, after which its view is expected to be off.
        Frames(1);
    }
    void Frames(int n) { HeadlessClock(engine).RunFrames(n); }
    float Watching() const {  // dot of the view direction with the way to the vehicle
        const Vector3 toVehicle = (vehicle.transform().position() - roadside->transform().position()).normalized();
        return Vector3::Dot(roadside->transform().forward(), toVehicle);
    }

    Engine engine;
    GameObject& vehicle = engine.CreateObject("Car");
    FixedRoadsideCamera* roadside = nullptr;
    Camera* view = nullptr;
};

TEST_F(RoadsideCamera, ItsViewIsOnOnlyWhileItTracks) {
    EXPECT_FALSE(view->enabled());
    roadside->Track(&vehicle);
    Frames(1);
    EXPECT_TRUE(view->enabled());
    EXPECT_EQ(Camera::Current(engine), view);
    roadside->StopTracking();
    // No frame runs after StopTracking, so the view has to go off within the call.
    EXPECT_FALSE(view->enabled());
    EXPECT_FALSE(roadside->tracking());
}

TEST_F(RoadsideCamera, WaitsAheadOfTheVehicleAndJumpsAheadAgainOnceItIsLeftBehind) {
    roadside->Track(&vehicle);
    Frames(1);
    // Half its distance ahead, off to the right, above the road.
    EXPECT_EQ(roadside->transform().position(), (Vector3{5, 2.5f, 25}));
    // A dot product above 0.9999 means the aim is off by less than about 0.8 degrees.
    EXPECT_GT(Watching(), 0.9999f);

    vehicle.transform().SetPosition({0, 0, 60});  // passed it, 35 beyond: still within 50
    Frames(1);
    EXPECT_EQ(roadside->transform().position(), (Vector3{5, 2.5f, 25}));
    EXPECT_GT(Watching(), 0.9999f);

    vehicle.transform().SetPosition({0, 0, 80});  // 55 beyond
    Frames(1);
    // The limit of 50 is passed, so the camera jumps to 25 ahead of the vehicle: 80 + 25 = 105.
    EXPECT_EQ(roadside->transform().position(), (Vector3{5, 2.5f, 105}));
}

TEST_F(RoadsideCamera, AVehicleThatIsGoneEndsTheTracking) {
    roadside->Track(&vehicle);
    Frames(1);
    engine.Destroy(vehicle);
    Frames(2);
    EXPECT_FALSE(roadside->tracking());
    EXPECT_FALSE(view->enabled());
    EXPECT_TRUE(engine.log().Contains("FixedRoadsideCamera: the tracked vehicle is gone"));
}

}  // namespace
}  // namespace furrow::test
