/*
 * Runs an Autopilot as a scene component: once begun, each frame with a level running asks it for
 * inputs and applies them to the engine. The entry points all end in Begin, which resets the
 * state. A key press, a player's touch or the loss of the level all end in HandBack, which
 * releases the held controls and destroys the driver's object.
 */
#include "autopilot/AutopilotDriver.h"

#include "autopilot/HiredHelper.h"
#include "core/DirectLevelStart.h"
#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/objects/CachedFind.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/prefs/PreferenceStore.h"
#include "session/GamePlayHandlerNew.h"

#include <algorithm>

namespace furrow {

namespace {

constexpr int kLastLevel = 9;

bool AnyKeyDown(const Input& input) {
    for (int k = 1; k < int(KeyCode::Count); ++k)
        if (input.GetKeyDown(static_cast<KeyCode>(k))) return true;
    return false;
}

}  // namespace

void AutopilotDriver::WatchAutopilot() {
    if (driving_) return;
    PreferenceStore& prefs = engine().prefs();
    // A stored 0 opens level 1 and a stored 12 opens level 9; with nothing stored it is level 1.
    const int level = std::clamp(prefs.GetInt(PrefKeys::totalLocks, 1), 1, kLastLevel);
    prefs.SetInt(PrefKeys::CurrentLevel, level);
    engine().DontDestroyOnLoad(gameObject());
    engine().scenes().LoadScene(FarmSceneOfLevel(level));
    Begin();
}

void AutopilotDriver::WatchNextLevel() {
    if (driving_) return;
    engine().DontDestroyOnLoad(gameObject());
    Begin();
}

AutopilotDriver& AutopilotDriver::StartIn(Engine& engine) {
    // An object of its own matters because HandBack destroys the object the driver sits on.
    GameObject& object = engine.CreateObject("Autopilot");
    engine.DontDestroyOnLoad(object);
    AutopilotDriver& driver = *object.AddComponent<AutopilotDriver>();
    driver.Begin();
    return driver;
}

void AutopilotDriver::TakeOver(Engine& engine) {
    HiredHelper::PlayerTouched(engine);
    // Asked on every input: the drivers are found again only when the scene changes.
    for (AutopilotDriver* driver : engine.Service<CachedFind<AutopilotDriver>>().Get(engine))
        if (driver->isActiveAndEnabled() && driver->driving_) driver->HandBack("the player takes over");
}

void AutopilotDriver::PlayerInput(Engine& engine, const InputEvent& input) {
    // An ad's close button sits over the game: pressing it leaves the autopilot playing.
    if (input.kind != InputEvent::Kind::CloseAd) TakeOver(engine);
    // Applied after the hand-back, so the releases it sends cannot undo a press the player has
    // just made.
    input.Apply(engine);
}

void AutopilotDriver::Begin() {
    // The frame count restarts along with the pilot, whose lastTap_ holds frame numbers from the
    // same count.
    pilot_ = Autopilot();
    frame_ = 0;
    driving_ = true;
    sawLevel_ = false;
    log().Info("Autopilot: playing; a key press or a touch hands the game back");
}

void AutopilotDriver::Update() {
    if (!driving_) return;
    if (AnyKeyDown(engine().input())) {
        HandBack("the player takes over");
        return;
    }
    // It plays a level: it waits while one loads, and is done once it is left.
    if (GamePlayHandlerNew::instance(engine()) == nullptr) {
        // No session before the first level is seen means still loading; afterwards the same null
        // ends the run.
        if (sawLevel_) HandBack("the level was left");
        return;
    }
    sawLevel_ = true;
    // A level the autopilot played is not the player's record.
    GamePlayHandlerNew::instance(engine())->helperHired = true;
    for (const InputEvent& input : pilot_.Decide(engine(), frame_)) input.Apply(engine());
    ++frame_;
}

void AutopilotDriver::HandBack(const char* why) {
    // Must come before the object is destroyed: only pilot_ knows which controls are still down.
    for (const InputEvent& input : pilot_.ReleaseAll(frame_)) input.Apply(engine());
    driving_ = false;
    log().Info(std::string("Autopilot: ") + why);
    engine().Destroy(gameObject());
}

FURROW_REGISTER(AutopilotDriver, [](auto& t) {
    t.Method("WatchAutopilot", &AutopilotDriver::WatchAutopilot);
    t.Method("WatchNextLevel", &AutopilotDriver::WatchNextLevel);
});

}  // namespace furrow
