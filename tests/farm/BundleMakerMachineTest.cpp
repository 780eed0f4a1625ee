/*
 * Feeds a BundleMakerMachine tagged items and follows the bales it makes, from the spawn through
 * the eject animation and the fall to rest, along with the door that lets them out. The fixture
 * registers the eject clip and its controller, then builds the baler around a bale template. Tests
 * lay out their items and run one frame before they start the machine. Since a bale leaves the
 * baler when its eject ends, they count bales before that time has passed.
 */
#include "FarmTestScene.h"
#include "farm/BundleMakerMachine.h"
#include "farm/UnParentBundle.h"
#include "platform/engine/animation/AnimationLibrary.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/models/ModelHinge.h"
#include "platform/models/ModelRenderer.h"

#include <memory>

namespace furrow::test {
namespace {

// A baler with its progress label and a bale template inside it whose eject
// animation ends, after 1 s, by calling Unparent.
class Baling : public FarmTestScene {
protected:
    // The clip and the controller go into the library before the animator asks for the controller
    // by name.
    Baling() {
        auto eject = std::make_shared<AnimationClip>();
        eject->name = "bale_eject";
        eject->length = 1;
        eject->events.push_back({1, "Unparent", {}});
        engine.Service<AnimationLibrary>().AddClip(eject);
        auto controller = std::make_shared<AnimatorController>();
        controller->name = "bale";
        controller->states.push_back({"Eject", "bale_eject", {}, 1});
        engine.Service<AnimationLibrary>().AddController(controller);

        baler = &engine.CreateObject("Baler");
        baler->transform().SetPosition({0, 2, 0});
        baler->AddComponent<BoxCollider>()->SetTrigger(true);
        machine = baler->AddComponent<BundleMakerMachine>();
        machine->TaskProgress = progress = engine.CreateObject("Progress").AddComponent<Text>();
        GameObject& bale = engine.CreateObject("Bale", &baler->transform());
        bale.transform().SetLocalPosition({0, 0, -1});
        Animator* animator = bale.AddComponent<Animator>();
        animator->SetController("bale");
        // Switched off so that the template itself is not ejected; a spawned copy has its animator
        // on.
        animator->SetEnabled(false);
        bale.AddComponent<UnParentBundle>();
        machine->Bundle = &bale;
    }
    // Spawned bales are the baler's children beside the template.
    int Bales() const { return int(baler->transform().childCount()) - 1; }

    GameObject* baler = nullptr;
    BundleMakerMachine* machine = nullptr;
    Text* progress = nullptr;
};

TEST_F(Baling, TheFirstItemAndEveryFifteenthAfterItMakeABaleAndTheLastOneMore) {
    auto items = Field("Flower", 100);
    Frames(1);
    machine->startBundleMaker();
    std::vector<int> baleItems;
    for (int k = 1; k <= 100; ++k) {
        const int before = Bales();
        Touch(*baler, *items[std::size_t(k - 1)]);
        // Records k once per bale made, so an item that makes two would be listed twice.
        for (int i = before; i < Bales(); ++i) baleItems.push_back(k);
        EXPECT_EQ(session->isComp, k == 100) << "item " << k;
    }
    // Items 1 + 15n up to 91, then item 100 because it is the last of the field.
    EXPECT_EQ(baleItems, (std::vector<int>{1, 16, 31, 46, 61, 76, 91, 100}));
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(progress->text(), "100%");
}

// Item 31 is both 1 + 2 x 15 and the last of the field, so it earns a bale on each count.
TEST_F(Baling, TheThirtyFirstOfThirtyOneMakesTwoBales) {
    auto items = Field("Flower", 31);
    Frames(1);
    machine->startBundleMaker();
    for (int k = 1; k < 31; ++k) Touch(*baler, *items[std::size_t(k - 1)]);
    const int before = Bales();
    Touch(*baler, *items[30]);
    EXPECT_EQ(Bales() - before, 2);
}

TEST_F(Baling, TheFlagIsSharedByEveryBalerAndTheGateShowsTheButtonWhileIdle) {
    GameObject& button = engine.CreateObject("BalerButton");
    button.SetActive(false);
    machine->BushesBtn = &button;
    // The machine has not been started yet, so the gate finds it idle.
    Touch(*baler, Item("BushesGate"));
    EXPECT_TRUE(button.activeSelf());
    auto* other = engine.CreateObject("OtherBaler").AddComponent<BundleMakerMachine>();
    other->startBundleMaker();
    EXPECT_TRUE(machine->baling());
}

// The eject ends 1 s of game time after the spawn: the bale leaves the
// baler, falls under a body for 3 s of game time, then lies still.
TEST_F(Baling, ABaleIsEjectedThenFallsForThreeSecondsOfGameTime) {
    auto items = Field("Flower", 40);
    Frames(1);
    machine->startBundleMaker();
    Touch(*baler, *items[0]);
    ASSERT_EQ(Bales(), 1);
    // Child 0 is the template and child 1 its first copy.
    GameObject& bale = baler->transform().GetChild(1)->gameObject();
    EXPECT_EQ(bale.transform().position(), machine->Bundle->transform().position());
    EXPECT_TRUE(bale.GetComponent<Animator>()->enabled());

    // At half speed the 1 s eject takes 2 s of run time: after 1.9 s the bale is still attached,
    // after 2.1 s it is free.
    engine.SetTimeScale(0.5f);
    RunSeconds(1.9);
    EXPECT_EQ(bale.transform().parent(), &baler->transform());
    RunSeconds(0.2);
    EXPECT_EQ(bale.transform().parent(), nullptr);
    EXPECT_EQ(bale.transform().localScale(), (Vector3{3.5f, 1.7f, 1.0f}));
    EXPECT_FALSE(bale.GetComponent<Animator>()->enabled());
    ASSERT_NE(bale.GetComponent<Rigidbody>(), nullptr);

    const float dropHeight = bale.transform().position().y;
    // The body came at 1 s of game time. This run ends at 7.9 s, or 3.95 s of game time, just
    // short of the 3 s fall; the next 0.4 s passes it.
    RunSeconds(5.8);
    ASSERT_NE(bale.GetComponent<Rigidbody>(), nullptr);
    EXPECT_LT(bale.transform().position().y, dropHeight);
    RunSeconds(0.4);
    EXPECT_EQ(bale.GetComponent<Rigidbody>(), nullptr);
    const float landed = bale.transform().position().y;
    RunSeconds(1);
    EXPECT_EQ(bale.transform().position().y, landed);
}

TEST_F(Baling, TheDoorLiftsAsABaleRollsOutAndClosesAfterTheLastOne) {
    baler->AddComponent<ModelRenderer>();
    ModelHinge* door = baler->AddComponent<ModelHinge>();
    door->nodes = {"Door"};
    door->openAngles = {{80, 0, 0}};
    machine->door = door;
    auto items = Field("Flower", 40);
    Frames(1);
    machine->startBundleMaker();
    EXPECT_FALSE(door->open()) << "baling alone leaves it shut";
    Touch(*baler, *items[0]);
    EXPECT_TRUE(door->open());
    RunSeconds(0.5);
    // Items 1 to 15 follow item 0, so the last of them is the sixteenth and makes the second bale,
    // 0.5 s after the first.
    for (int k = 1; k <= 15; ++k) Touch(*baler, *items[std::size_t(k)]);
    ASSERT_EQ(Bales(), 2);
    // Counted from the first bale, the door's time would have run out 0.4 s before this check, so
    // the second bale must have started it anew.
    RunSeconds(BundleMakerMachine::kDoorOpenSeconds - 0.1);
    EXPECT_TRUE(door->open()) << "the second bale keeps it up";
    EXPECT_EQ(door->amount(), 1);
    RunSeconds(0.2);
    EXPECT_FALSE(door->open());
    // open() turns false as soon as closing begins, while amount() needs time to swing back to 0.
    RunSeconds(1);
    EXPECT_EQ(door->amount(), 0);
}

}  // namespace
}  // namespace furrow::test
