/*
 * Checks how a speed is written as text, and that the label in the farm level shows the speed of
 * the machine being driven. The second test needs its steps in order: load scene 0, start level 1,
 * click the OK button, press the gas, and let two seconds pass before comparing the label with the
 * car.
 */
#include "core/DirectLevelStart.h"
#include "driving/SpeedText.h"
#include "driving/VehicleCameraController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/BuildList.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/engine/ui/Button.h"
#include "platform/prefs/OpenProfile.h"
#include "platform/prefs/ProfileLocation.h"
#include "platform/text/Expected.h"
#include "platform/vehicles/CarController.h"
#include "platform/vehicles/MobileButtonPanel.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

TEST(SpeedText, WholeKilometresAnHourForwardOrReversing) {
    struct Case {
        float kmh;
        const char* shown;
    };
    // A half rounds up, so 12.4 gives 12 and 12.5 gives 13; the sign is dropped, so -5.6 reads as
    // 6.
    for (const Case c : {Case{0, "0 km/h"}, Case{12.4f, "12 km/h"}, Case{12.5f, "13 km/h"}, Case{-5.6f, "6 km/h"}})
        EXPECT_EQ(SpeedText::Format(c.kmh), c.shown) << c.kmh;
}

// The farm HUD's label follows the machine the player drives.
TEST(SpeedText, TheFarmHudShowsTheDrivenMachinesSpeed) {
    Engine engine;
    engine.log().SetEcho(false);
    engine.SetPrefs(OpenProfile(std::string(kMemoryProfile), [](const std::string&) {}));
    ASSERT_TRUE(LoadBuildList(engine, std::string(FURROW_SOURCE_DIR) + "/data"));
    ASSERT_TRUE(engine.scenes().LoadSceneNow(0));
    ASSERT_TRUE(StartLevelDirectly(engine, 1, std::nullopt));
    HeadlessClock clock(engine);
    clock.RunFrames(1);
    const SpeedText* speed = engine.FindObjectOfType<SpeedText>();
    ASSERT_NE(speed, nullptr);
    ASSERT_TRUE(speed->speedText);
    EXPECT_EQ(speed->speedText->text(), "0 km/h");

    // The button is found by the method bound to its click, so the test does not depend on an
    // object name.
    for (Button* button : engine.FindObjectsOfType<Button>())
        for (const ClickBinding& binding : button->onClick())
            if (binding.method == "OkButtonClicked") button->Click();
    // There is no release, so the gas stays down for the two seconds that follow.
    MobileButtonPanel::FindShownControl(engine, DriveControl::Gas)->Press();
    clock.RunSeconds(2);
    const CarController* car = VehicleCameraController::instance(engine)->CurrentVehicle->GetComponent<CarController>();
    // Without real movement, a label stuck at "0 km/h" would match a standing car.
    ASSERT_GT(car->speed(), 2);
    EXPECT_EQ(speed->speedText->text(), SpeedText::Format(car->speed()));
}

}  // namespace
}  // namespace furrow
