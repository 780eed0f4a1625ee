#include "core/PrefKeys.h"
#include "driving/DayTimeLighting.h"
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/Light.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/prefs/OpenProfile.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/ProfileLocation.h"

#include <gtest/gtest.h>
#include <optional>

namespace furrow {
namespace {

Light& AddLamp(Engine& engine, bool active) {
    GameObject& object = engine.CreateObject("Lamp");
    auto& lamp = static_cast<Light&>(*object.AddComponent(TypeRegistry::Find("Light")->Create()));
    object.SetActive(active);
    return lamp;
}

// The road scene is lit by the menu's choice: at night every lamp of the
// scene (shown or not yet) is switched on, by day off; no choice is noon, a
// value no menu writes is noon and a line; the next scene starts at noon.
TEST(DayTimeLighting, TheStoredChoiceLightsTheScene) {
    struct Case {
        std::optional<int> stored;
        TimeOfDay time;
        bool lampsOn;
        bool logged;
    };
    const Case cases[] = {{0, TimeOfDay::Morning, false, false},
                          {1, TimeOfDay::Noon, false, false},
                          {2, TimeOfDay::Night, true, false},
                          {std::nullopt, TimeOfDay::Noon, false, false},
                          {7, TimeOfDay::Noon, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or(-1));
        Engine engine;
        engine.log().SetEcho(false);
        engine.SetPrefs(OpenProfile(std::string(kMemoryProfile), [](const std::string&) {}));
        if (c.stored) engine.prefs().SetInt(PrefKeys::DayTime, *c.stored);
        Light& shown = AddLamp(engine, true);
        Light& hidden = AddLamp(engine, false);
        shown.SetEnabled(!c.lampsOn);
        hidden.SetEnabled(!c.lampsOn);
        GameObject& lighting = engine.CreateObject("DayTime");
        lighting.AddComponent<DayTimeLighting>();
        HeadlessClock(engine).RunFrames(1);

        EXPECT_EQ(engine.Service<SceneLighting>().timeOfDay(), c.time);
        EXPECT_EQ(shown.enabled(), c.lampsOn);
        EXPECT_EQ(hidden.enabled(), c.lampsOn);
        EXPECT_EQ(engine.log().Contains("DayTimeLighting: no time of day 7; lit at noon"), c.logged);

        engine.Destroy(lighting);
        HeadlessClock(engine).RunFrames(1);
        EXPECT_EQ(engine.Service<SceneLighting>().timeOfDay(), TimeOfDay::Noon);
    }
}

}  // namespace
}  // namespace furrow
