/*
 * Gives scenario scripts a component to play with and a way to run them. The gate turns what
 * happens to it into public fields (frames counted, keys seen, touches received, platform
 * readings), and registers those fields and its methods by name so that a script can read, set and
 * call them. RunScenario then plays one script on a setup and hands back the printed report with
 * its counts.
 */
#include "ScenarioFixture.h"

#include "platform/engine/Engine.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/scene/BuildList.h"
#include "platform/engine/services/Application.h"
#include "platform/engine/time/Clock.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scenario/Script.h"

#include <sstream>

namespace furrow::test {

void FixtureGate::Awake() { level = engine().prefs().GetInt("CurrentLevel"); }

void FixtureGate::Update() {
    // Counted before the keys are read, so a key's frame is the number of the Update that saw it,
    // the first being 1.
    ++frames;
    if (engine().input().GetKeyDown(KeyCode::Space)) spaceDownFrame = frames;
    if (engine().input().GetKeyUp(KeyCode::Space)) spaceUpFrame = frames;
    const Application& app = engine().Service<Application>();
    memoryMB = app.systemMemorySize();
    platform = PlatformName(app.platform());
    network = ReachabilityName(app.internetReachability());
    clock = Clock::Format(engine().Service<Clock>().Now());
}

// Flowers are cut by a touch, as crops are: gone, and counted in the caption.
void FixtureGate::OnTriggerEnter(Collider& other) {
    ++touches;
    GameObject& toucher = other.gameObject();
    lastToucher = &toucher;
    log().Info("Gate touched by " + toucher.name());
    // Anything else that touches is counted and logged but goes no further.
    if (!toucher.CompareTag("Flower")) return;
    toucher.SetActive(false);
    ++flowers_;
    // Whole-number division rounds down: 2 of 3 flowers is 200 / 3, shown as "66%".
    if (caption) caption->SetText(std::to_string(flowers_ * 100 / flowersNeeded) + "%");
    // Equality makes this happen once for a given number needed: the count only grows, so a flower
    // past it doesn't finish the field again.
    if (flowers_ == flowersNeeded) {
        done = true;
        engine().SetTimeScale(0);
        log().Info("Field finished");
        if (hideWhenDone) gameObject().SetActive(false);
    }
}

// What it writes on the way out must reach the profile before the next run.
void FixtureGate::OnDestroy() {
    engine().prefs().SetInt("ScoreAtExit", score);
    log().Info("Gate closed with score " + std::to_string(score));
}

void FixtureGate::OpenPanel() {
    if (panel) panel->SetActive(true);
}

void FixtureGate::AddScore(int points) { score += points; }

void FixtureGate::SetLabel(std::string text) { label = std::move(text); }

// Scripts find a member by the quoted name, so a field or method of the gate left out here can't
// be reached from a script.
FURROW_REGISTER(FixtureGate, [](auto& t) {
    t.Field("score", &FixtureGate::score);
    t.Field("speed", &FixtureGate::speed);
    t.Field("done", &FixtureGate::done);
    t.Field("label", &FixtureGate::label);
    t.Field("level", &FixtureGate::level);
    t.Field("frames", &FixtureGate::frames);
    t.Field("touches", &FixtureGate::touches);
    t.Field("spaceDownFrame", &FixtureGate::spaceDownFrame);
    t.Field("spaceUpFrame", &FixtureGate::spaceUpFrame);
    t.Field("flowersNeeded", &FixtureGate::flowersNeeded);
    t.Field("hideWhenDone", &FixtureGate::hideWhenDone);
    t.Field("memoryMB", &FixtureGate::memoryMB);
    t.Field("platform", &FixtureGate::platform);
    t.Field("network", &FixtureGate::network);
    t.Field("clock", &FixtureGate::clock);
    t.Field("lastToucher", &FixtureGate::lastToucher);
    t.Field("panel", &FixtureGate::panel);
    t.Field("caption", &FixtureGate::caption);
    t.Field("locks", &FixtureGate::locks);
    t.Method("OpenPanel", &FixtureGate::OpenPanel);
    t.Method("AddScore", &FixtureGate::AddScore);
    t.Method("SetLabel", &FixtureGate::SetLabel);
});

ScenarioSetup FixtureSetup() {
    ScenarioSetup setup;
    setup.prepareEngine = [](Engine& engine) {
        engine.log().SetEcho(false);
        const Expected<> scenes = LoadBuildList(engine, FURROW_SOURCE_DIR "/tests/fixtures/scenario");
        // A failed check here doesn't stop the run; it marks the test failed and shows the reason.
        EXPECT_TRUE(scenes) << scenes.error();
    };
    return setup;
}

ScenarioOutcome RunScenario(const std::string& text, const ScenarioSetup& setup) {
    std::ostringstream out;
    ScenarioRunner runner(setup, out);
    runner.Run(Script::Parse("yard.scn", text));
    ScenarioOutcome outcome;
    // Finish prints the closing line with the totals, so the output is copied only after it.
    outcome.exitCode = runner.Finish();
    outcome.output = out.str();
    outcome.passed = runner.report().passed();
    outcome.failed = runner.report().failed();
    return outcome;
}

}  // namespace furrow::test
