#include "menus/BalanceLabel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

struct BalanceLabelYard : ::testing::Test {
    BalanceLabelYard() {
        engine.log().SetEcho(false);
        engine.prefs().SetInt("Coins", 100);
        Engine::ConstructionScope scope(engine);
        GameObject& object = engine.CreateObject("Coins");
        text = object.AddComponent<Text>();
        balance = object.AddComponent<BalanceLabel>();
        balance->prefix = "Coins ";
    }
    // Frames of real time, as the menus run.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) engine.Tick(1.0 / 60);
    }

    Engine engine;
    Text* text = nullptr;
    BalanceLabel* balance = nullptr;
};

TEST_F(BalanceLabelYard, ABalanceOnScreenCountsUpToItsNewValueAndStops) {
    engine.Tick(1.0 / 60);
    EXPECT_EQ(text->text(), "Coins 100");  // shown at once, no count from zero
    engine.prefs().SetInt("Coins", 1100);
    Run(BalanceLabel::kCountSeconds / 2);
    // Easing out: past halfway at half the time, yet not there.
    EXPECT_GT(balance->shown(), 600);
    EXPECT_LT(balance->shown(), 1100);
    EXPECT_TRUE(balance->counting());
    EXPECT_EQ(text->text(), "Coins " + std::to_string(balance->shown()));
    Run(BalanceLabel::kCountSeconds / 2 + 0.05f);
    EXPECT_EQ(text->text(), "Coins 1100");
    EXPECT_FALSE(balance->counting());
}

// The level's session writes its new balance to the label itself, from a
// pay-out that may run as a delayed call after every script's Update.
TEST_F(BalanceLabelYard, ABalanceAnotherScriptWritesLateInTheFrameIsStillCountedUpTo) {
    engine.Tick(1.0 / 60);
    text->Invoke("Pay", 0, [this] {
        engine.prefs().SetInt("Coins", 1100);
        text->SetText("Coins 1100");
    });
    engine.Tick(1.0 / 60);
    EXPECT_TRUE(balance->counting());
    EXPECT_NE(text->text(), "Coins 1100") << "the new balance showed before the count";
    Run(BalanceLabel::kCountSeconds + 0.05f);
    EXPECT_EQ(text->text(), "Coins 1100");
}

TEST_F(BalanceLabelYard, ASpendCountsDownAndAChangeMidCountCarriesOnFromWhatIsShown) {
    engine.Tick(1.0 / 60);
    engine.prefs().SetInt("Coins", 0);
    Run(0.2f);
    const long long midway = balance->shown();
    ASSERT_LT(midway, 100);
    ASSERT_GT(midway, 0);
    engine.prefs().SetInt("Coins", 500);
    engine.Tick(1.0 / 60);
    EXPECT_GE(balance->shown(), midway);  // no jump back to 100 or down to 0
    EXPECT_LT(balance->shown(), 500);
    Run(BalanceLabel::kCountSeconds + 0.05f);
    EXPECT_EQ(text->text(), "Coins 500");
}

TEST_F(BalanceLabelYard, ALabelComingOnScreenShowsTheBalanceAtOnce) {
    engine.Tick(1.0 / 60);
    balance->gameObject().SetActive(false);
    engine.prefs().SetInt("Coins", 4000);
    balance->gameObject().SetActive(true);
    EXPECT_EQ(text->text(), "Coins 4000");
    EXPECT_FALSE(balance->counting());
}

}  // namespace
}  // namespace furrow
