#include "SessionFixture.h"
#include "platform/engine/objects/GameObject.h"
#include "session/coinsManager.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

TEST(coinsManager, EveryLabelFollowsTheCoinsWhoeverChangesThem) {
    SessionScene scene;
    Text* labels[2] = {};
    {
        Engine::ConstructionScope scope(scene.engine);
        auto* coins = scene.engine.CreateObject("Coins").AddComponent<coinsManager>();
        for (Text*& label : labels) {
            label = scene.engine.CreateObject("CoinLabel").AddComponent<Text>();
            label->SetText("stale");
            coins->coinsTexts.emplace_back(label);
        }
    }
    scene.RunFor(0.02);
    for (Text* label : labels) EXPECT_EQ(label->text(), "0");  // no key yet
    // A write straight to the store, as the shop or the daily bonus make it.
    scene.prefs().SetInt("Coins", 2300);
    scene.RunFor(0.02);
    for (Text* label : labels) EXPECT_EQ(label->text(), "2300");
}

}  // namespace
}  // namespace furrow::test
