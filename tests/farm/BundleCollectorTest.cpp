/*
 * Feeds a BundleCollector trigger entries and checks the trolley stack, progress label, coins and
 * second mission that follow. Every test calls Build first, which wires the scene, runs one frame
 * and switches collecting on. PickUp then plays both halves of a pickup: the entry that shows the
 * pickup bale, and the ActivateBundles call that ends it.
 */
#include "FarmTestScene.h"
#include "farm/ActivateFakeBundles.h"
#include "farm/BundleCollector.h"
#include "platform/engine/objects/GameObject.h"

namespace furrow::test {
namespace {

// A collector with its pickup bale and a trolley stack, over a field of
// "Finish" bales, in a level whose mission 1 is hidden until re-run.
class Collecting : public FarmTestScene {
protected:
    // Everything the collector refers to is set before the one frame run here. `stack` may be
    // smaller than `bales`, which leaves pickups with no stacked bale to show.
    void Build(int bales, int stack) {
        field = Field("Finish", bales);
        cart = &engine.CreateObject("Collector");
        collector = cart->AddComponent<BundleCollector>();
        collector->TaskProgress = progress = engine.CreateObject("Progress").AddComponent<Text>();
        pickup = &engine.CreateObject("PickupBale", &cart->transform());
        pickup->SetActive(false);
        fake = pickup->AddComponent<ActivateFakeBundles>();
        collector->Bundle = pickup;
        for (int i = 0; i < stack; ++i) {
            GameObject& stacked = engine.CreateObject("Stacked" + std::to_string(i), &cart->transform());
            stacked.SetActive(false);
            collector->BundlesToActivate.emplace_back(&stacked);
        }
        mission = &engine.CreateObject("Mission1");
        mission->SetActive(false);
        session->Missions = {&engine.CreateObject("Mission0"), mission};
        Frames(1);
        collector->startCollectingBundle();
    }
    // A bale met, then the end of the pickup animation.
    void PickUp(int i) {
        // A failed ASSERT leaves only this helper, so the calling test's loop would still go on to
        // the next bale.
        Touch(*cart, *field[std::size_t(i)]);
        ASSERT_TRUE(pickup->activeSelf());
        fake->ActivateBundles();
        EXPECT_FALSE(pickup->activeSelf());
    }
    std::vector<bool> StackShown() const {
        std::vector<bool> shown;
        for (const auto& stacked : collector->BundlesToActivate) shown.push_back(stacked->activeSelf());
        return shown;
    }

    GameObject *cart = nullptr, *pickup = nullptr, *mission = nullptr;
    BundleCollector* collector = nullptr;
    ActivateFakeBundles* fake = nullptr;
    Text* progress = nullptr;
    std::vector<GameObject*> field;
};

TEST_F(Collecting, EachPickupShowsTheNextBaleOfTheTrolleyStack) {
    Build(6, 6);
    for (int i = 0; i < 6; ++i) {
        PickUp(i);
        std::vector<bool> expected(6, false);
        // Slots 0 to i are shown after pickup i: at i = 2, three true and then three false.
        for (int j = 0; j <= i; ++j) expected[std::size_t(j)] = true;
        EXPECT_EQ(StackShown(), expected) << "pickup " << i + 1;
        EXPECT_EQ(mission->activeSelf(), i == 5) << "pickup " << i + 1;
    }
    EXPECT_EQ(progress->text(), "100%");
    // Six bales at two coins each.
    EXPECT_EQ(Coins(), 12);
    EXPECT_FALSE(session->isComp);  // the re-run mission completes the level, not the collector
}

TEST_F(Collecting, PickupsBeyondAShortStackShowNothing) {
    Build(6, 4);
    for (int i = 0; i < 6; ++i) PickUp(i);
    EXPECT_EQ(StackShown(), std::vector<bool>(4, true));
    // Pickups are logged from 0: 0 to 3 fill the stack of 4, so the fifth and sixth are logged as
    // 4 and 5.
    EXPECT_TRUE(Logged("BundleCollector: pickup 4 is beyond the trolley stack of 4"));
    EXPECT_TRUE(Logged("BundleCollector: pickup 5 is beyond the trolley stack of 4"));
    EXPECT_TRUE(mission->activeSelf());
}

TEST_F(Collecting, BalesMetWhileStoppedAreLeftAndTheFlagIsShared) {
    Build(3, 3);
    collector->stopCollectingBundle();
    Touch(*cart, *field[0]);
    EXPECT_TRUE(field[0]->activeSelf());
    EXPECT_FALSE(pickup->activeSelf());
    // Starting a second collector also switches on the first, which was stopped above.
    engine.CreateObject("OtherCollector").AddComponent<BundleCollector>()->startCollectingBundle();
    EXPECT_TRUE(collector->collecting());
}

}  // namespace
}  // namespace furrow::test
