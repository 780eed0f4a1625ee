#include "platform/engine/Engine.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/reflection/FieldValue.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/text/Expected.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace furrow {
namespace {

struct CameraSetup {
    float depth;
    bool enabled;
    bool active;
};

// The window shows the enabled camera on an active object with the highest
// depth; among equal depths the first created.
TEST(GraphicsCamera, CurrentIsTheHighestDepthOfTheShownCameras) {
    struct Case {
        const char* name;
        std::vector<CameraSetup> cameras;
        int expected;  // index into cameras, -1 for none
    };
    const Case cases[] = {
        {"none", {}, -1},
        {"highest depth", {{0, true, true}, {5, true, true}, {-1, true, true}}, 1},
        {"first of equals", {{2, true, true}, {2, true, true}}, 0},
        {"disabled is skipped", {{0, true, true}, {9, false, true}}, 0},
        {"inactive is skipped", {{0, true, true}, {9, true, false}}, 0},
        {"nothing shown", {{1, false, true}, {2, true, false}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        std::vector<Camera*> made;
        for (const CameraSetup& setup : c.cameras) {
            GameObject& object = engine.CreateObject("Camera");
            Camera* camera = object.AddComponent<Camera>();
            camera->SetDepth(setup.depth);
            camera->SetEnabled(setup.enabled);
            object.SetActive(setup.active);
            made.push_back(camera);
        }
        EXPECT_EQ(Camera::Current(engine), c.expected < 0 ? nullptr : made[std::size_t(c.expected)]);
    }
}

// A camera at (0, 1, 0) turned to look along +x, so its right is -z: what lies
// ahead is in the middle of the screen, what lies to its right and above shows
// right of and above the middle, and the edge of the view is the screen's edge.
TEST(GraphicsCamera, WorldPointsLandWhereTheCameraLooks) {
    Engine engine;
    GameObject& object = engine.CreateObject("Camera");
    Camera* camera = object.AddComponent<Camera>();
    object.transform().SetPosition({0, 1, 0});
    object.transform().SetRotation(Quaternion::Euler(0, 90, 0));  // forward becomes +x
    const Vector2 screen{800, 600};

    const Vector3 ahead = camera->WorldToScreenPoint({10, 1, 0}, screen);
    EXPECT_NEAR(ahead.x, 400, 1e-3f);
    EXPECT_NEAR(ahead.y, 300, 1e-3f);
    EXPECT_NEAR(ahead.z, 10, 1e-4f);

    // The camera's right is now -z.
    const Vector3 rightAndUp = camera->WorldToScreenPoint({10, 2, -1}, screen);
    EXPECT_GT(rightAndUp.x, 400);
    EXPECT_GT(rightAndUp.y, 300);

    // The top edge of a 60 degree view, 10 units ahead, is tan(30) * 10 above.
    const Vector3 topEdge = camera->WorldToScreenPoint({10, 1 + 10 * std::tan(30 * Mathf::Deg2Rad), 0}, screen);
    EXPECT_NEAR(topEdge.y, 600, 0.01f);

    EXPECT_LT(camera->WorldToScreenPoint({-5, 1, 0}, screen).z, 0);
}

// Scene data cannot break the projection: out-of-range values are clamped
// where they are used.
TEST(GraphicsCamera, SceneFieldsLandAndBadValuesStayDrawable) {
    Engine engine;
    engine.log().SetEcho(false);
    const TypeInfo* type = TypeRegistry::Find("Camera");
    ASSERT_NE(type, nullptr);
    Component* component = engine.CreateObject("Camera").AddComponent(type->Create());
    auto& camera = static_cast<Camera&>(*component);
    ASSERT_EQ(type->Field(camera, "fieldOfView").SetText("0", engine).error(), "");
    ASSERT_EQ(type->Field(camera, "nearClipPlane").SetText("-1", engine).error(), "");
    ASSERT_EQ(type->Field(camera, "farClipPlane").SetText("-5", engine).error(), "");
    ASSERT_EQ(type->Field(camera, "depth").SetText("3", engine).error(), "");
    ASSERT_EQ(type->Field(camera, "backgroundColor").SetText("0.5,0.25,1,1", engine).error(), "");
    EXPECT_EQ(camera.depth(), 3);
    EXPECT_EQ(camera.backgroundColor(), (Color{0.5f, 0.25f, 1, 1}));

    for (float value : camera.projectionMatrix(16.0f / 9).m) EXPECT_TRUE(std::isfinite(value));
    const Vector3 ahead = camera.WorldToScreenPoint({0, 0, 5}, {100, 100});
    EXPECT_NEAR(ahead.x, 50, 1e-3f);
    EXPECT_NEAR(ahead.y, 50, 1e-3f);
}

TEST(GraphicsCamera, SettersKeepTheViewValid) {
    Camera camera;
    camera.SetFieldOfView(500);
    EXPECT_EQ(camera.fieldOfView(), 179);
    camera.SetFieldOfView(-3);
    EXPECT_EQ(camera.fieldOfView(), 1);
    camera.SetClipPlanes(0, 0);
    EXPECT_GT(camera.nearClipPlane(), 0);
    EXPECT_GT(camera.farClipPlane(), camera.nearClipPlane());
}

}  // namespace
}  // namespace furrow
