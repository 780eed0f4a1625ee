#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/scenario/ScenarioSetup.h"

#include <string>
#include <vector>

namespace furrow::test {

// The script component of the fixture scene (tests/fixtures/scenario): fields
// of the kinds scripts read and write, methods for buttons and `call`, and
// reactions to touches and keys that scripts can observe.
class FixtureGate : public Component {
    FURROW_COMPONENT(FixtureGate)
public:
    int score = 0;
    float speed = 1.5f;
    bool done = false;
    std::string label = "idle";
    int level = 0;    // the profile's CurrentLevel when it woke
    int frames = 0;   // its Updates so far
    int touches = 0;  // trigger-enters received
    int spaceDownFrame = -1;
    int spaceUpFrame = -1;
    int flowersNeeded = 3;
    bool hideWhenDone = false;  // the gate goes away once its flowers are cut
    // What the platform services told it in its latest Update.
    int memoryMB = 0;
    std::string platform;
    std::string network;
    std::string clock;
    Ref<GameObject> lastToucher;
    Ref<GameObject> panel;
    Ref<Text> caption;
    std::vector<Ref<GameObject>> locks;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;

    void OpenPanel();
    void AddScore(int points);
    void SetLabel(std::string text);

private:
    int flowers_ = 0;
};

// Runs on the fixture's build list, the game's log kept off the terminal.
ScenarioSetup FixtureSetup();

struct ScenarioOutcome {
    std::string output;  // what the runner printed
    int passed = 0;
    int failed = 0;
    int exitCode = -1;
};
// Plays one script, named yard.scn in the report, on `setup`.
ScenarioOutcome RunScenario(const std::string& text, const ScenarioSetup& setup = FixtureSetup());

}  // namespace furrow::test
