/*
 * Checks a picker that moves a camera along a list of cars and steps from one game scene to the
 * next. The fixture lines up three spots at x 0, 10 and 20, so the camera's x alone shows how far
 * it has moved. A choice takes effect over the frames that follow it, so the tests run a frame
 * before they read the result.
 */
#include "MenuTestSupport.h"
#include "menus/VehicleSelection.h"
#include "platform/text/Expected.h"

namespace furrow::test {
namespace {

struct Carousel : MenuTest {
    Carousel() {
        GameObject& rig = Object("Garage");
        carousel = rig.AddComponent<VehicleSelection>();
        carousel->cam = &Object("Camera");
        for (float x : {0.0f, 10.0f, 20.0f}) {
            GameObject& spot = Object("Spot");
            spot.transform().SetPosition({x, 0, 0});
            carousel->cars.push_back(&spot);
        }
    }
    float CameraX() { return carousel->cam->transform().position().x; }

    VehicleSelection* carousel = nullptr;
};

TEST_F(Carousel, TheCameraGlidesToTheChosenCarInGameTime) {
    carousel->Next();
    engine.SetTimeScale(0);
    RunSeconds(1);
    EXPECT_EQ(CameraX(), 0) << "paused, the camera stays";
    engine.SetTimeScale(1);
    Frame();
    EXPECT_NEAR(CameraX(), 10 * 2.5f / 60, 1e-3f) << "each frame covers frame time x speed of the way";
    RunSeconds(3);
    // If a frame covers 2.5 / 60 of the way still left, about 0.005 of the 10 units remains here,
    // within the tolerance.
    EXPECT_NEAR(CameraX(), 10, 0.01f);
}

TEST_F(Carousel, TheChoiceWrapsAroundBothEnds) {
    carousel->Back();
    Frame();
    EXPECT_EQ(carousel->i, 2);
    carousel->Next();
    Frame();
    EXPECT_EQ(carousel->i, 0);
    carousel->i = 7;  // scene data beyond the list
    Frame();
    EXPECT_EQ(carousel->i, 0);
}

TEST_F(Carousel, SelectAndPreviousMoveAlongTheBuildList) {
    ASSERT_TRUE(engine.scenes().LoadSceneNow("GamePlay_City"));
    auto* garage = Object("Garage").AddComponent<VehicleSelection>();
    garage->Select();
    Frame();
    EXPECT_EQ(Scene(), "GamePlay_Desert");
    // The second picker is made in the scene just loaded, so stepping back starts from
    // GamePlay_Desert.
    garage = Object("Garage").AddComponent<VehicleSelection>();
    garage->PreviousLevel();
    Frame();
    EXPECT_EQ(Scene(), "GamePlay_City");
}

}  // namespace
}  // namespace furrow::test
