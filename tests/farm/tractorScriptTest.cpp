/*
 * Exercises the hitch cycle of tractorScript: an implement's trigger touches the tractor, the
 * parked object gives way to an attached copy, and Detach reverses the swap. Temp holds the parked
 * root and ToDeactiveObj the copy shown for it, and the two have to agree for Detach to work. The
 * hitch is switched off by an entry and armed again only after a delay in game time. Most contacts
 * are delivered by Touch, while one test lets physics find the overlap.
 */
#include "FarmTestScene.h"
#include "farm/tractorScript.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/physics/Rigidbody.h"

namespace furrow::test {
namespace {

// A tractor with its hitch trigger and the five attached copies, and a
// parked plough and sprayer, each a root with a tagged box trigger as its
// first child.
class Hitching : public FarmTestScene {
protected:
    Hitching() {
        tractor = &engine.CreateObject("Tractor");
        hitch = tractor->AddComponent<BoxCollider>();
        hitch->SetTrigger(true);
        script = tractor->AddComponent<tractorScript>();
        script->MachinaryTriggers = {hitch};
        // Filling Machinary in the order of kSlotTags keeps each copy at the index that SlotOf
        // gives for its tag.
        for (const char* tag : tractorScript::kSlotTags) {
            GameObject& copy = engine.CreateObject(std::string("Attached") + tag, &tractor->transform());
            copy.transform().SetLocalPosition({0, 0, -3});
            copy.SetActive(false);
            script->Machinary.emplace_back(&copy);
        }
        // The two heights differ from the tractor's 0, so a test can tell an implement's own
        // height from the copy's. Standing 10 to either side keeps both clear of the hitch.
        plough = &Parked("Plow", {10, 0.4f, 0});
        sprayer = &Parked("Sprayer", {-10, 0.6f, 0});
    }
    // The tag sits on the child trigger, but the root is what gets hidden and remembered.
    // TriggerOf relies on that trigger being the first child.
    GameObject& Parked(const std::string& tag, const Vector3& at) {
        GameObject& root = engine.CreateObject("Parked" + tag);
        root.transform().SetPosition(at);
        Item(tag, &root.transform(), tag + "Trigger");
        return root;
    }
    GameObject& TriggerOf(GameObject& parked) { return parked.transform().GetChild(0)->gameObject(); }
    BoxCollider& BoxOf(GameObject& parked) { return *TriggerOf(parked).GetComponent<BoxCollider>(); }

    GameObject *tractor = nullptr, *plough = nullptr, *sprayer = nullptr;
    BoxCollider* hitch = nullptr;
    tractorScript* script = nullptr;
};

TEST_F(Hitching, BackingIntoAPloughShowsTheAttachedCopyAndTheConnectButton) {
    Touch(*tractor, TriggerOf(*plough));
    EXPECT_FALSE(plough->activeSelf());
    EXPECT_TRUE(script->Machinary[1]->activeSelf());
    EXPECT_EQ(script->ToDeactiveObj.get(), script->Machinary[1].get());
    EXPECT_EQ(script->Temp.get(), plough);
    EXPECT_TRUE(connectButton->activeSelf());
    EXPECT_FALSE(hitch->enabled());
    auto lines = LogLines();
    // Keeps only the script's own two kinds of line, so that other log output cannot upset the
    // exact comparison below.
    std::erase_if(lines, [](const std::string& l) { return !l.starts_with("Tractor") && !l.starts_with("Inside"); });
    EXPECT_EQ(lines, (std::vector<std::string>{"Tractor entered :Plow", "Inside :Plow"}));
}

TEST_F(Hitching, TheSlotFollowsTheTag) {
    // Written out rather than read from the header: the scenes list Machinary
    // in this order, so a reordered or misspelled tag must show here.
    const std::pair<const char*, std::size_t> slots[] = {
        {"Trolly", 0}, {"Plow", 1}, {"Sprayer", 2}, {"Collector", 3}, {"Cutter", 4}};
    for (const auto& [tag, slot] : slots) EXPECT_EQ(tractorScript::SlotOf(tag), slot) << tag;
    EXPECT_EQ(tractorScript::SlotOf("Fuel"), std::nullopt);
    // Tags are matched with their case, so "plow" has no slot although "Plow" does.
    EXPECT_EQ(tractorScript::SlotOf("plow"), std::nullopt);
}

// The hitch is disarmed before the tag is looked up in effect: even an entry with no slot switches
// it off, but shows no copy and leaves Temp empty.
TEST_F(Hitching, AnUntaggedEntryDisarmsTheHitchAndHitchesNothing) {
    GameObject& fuel = Item("Fuel");
    Touch(*tractor, fuel);
    EXPECT_FALSE(hitch->enabled());
    EXPECT_FALSE(connectButton->activeSelf());
    EXPECT_FALSE(script->Temp);
    for (const auto& copy : script->Machinary) EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(Logged("Tractor entered :Fuel"));
    EXPECT_FALSE(Logged("Inside :Fuel"));
}

TEST_F(Hitching, DetachPutsTheImplementDownWhereTheCopyStoodAtItsOwnHeight) {
    // The turn separates the copy's offset from its world position: 3 behind a tractor at (4, 0,
    // 7) turned by 90 degrees is (1, 0, 7), so the plough must land at (1, 0.4, 7).
    tractor->transform().SetPositionAndRotation({4, 0, 7}, Quaternion::Euler(0, 90, 0));
    Touch(*tractor, TriggerOf(*plough));
    script->Detach();
    const Vector3 copySpot = script->Machinary[1]->transform().position();  // 3 m behind, turned with the tractor
    EXPECT_NEAR(plough->transform().position().x, copySpot.x, 1e-4f);
    EXPECT_NEAR(plough->transform().position().z, copySpot.z, 1e-4f);
    EXPECT_FLOAT_EQ(plough->transform().position().y, 0.4f);
    EXPECT_NEAR(Quaternion::Angle(plough->transform().rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.01f);
    EXPECT_TRUE(plough->activeSelf());
    EXPECT_FALSE(script->Machinary[1]->activeSelf());
    EXPECT_FALSE(connectButton->activeSelf());
    // The plough now stands where the hitch can reach it, so its box stays off until the delay has
    // passed.
    EXPECT_FALSE(BoxOf(*plough).enabled());
}

// The re-arm waits 5 s of game time: at half speed that is 10 s of real time.
TEST_F(Hitching, NothingReHitchesForFiveSecondsOfGameTime) {
    Touch(*tractor, TriggerOf(*plough));
    script->Detach();
    engine.SetTimeScale(0.5f);
    // 9.9 s at half speed is 4.95 s of game time. The pause adds nothing, and the final 0.2 s
    // reaches 5.05 s, when both the hitch and the plough's box come back.
    RunSeconds(9.9);
    EXPECT_FALSE(hitch->enabled());
    EXPECT_FALSE(BoxOf(*plough).enabled());
    engine.SetTimeScale(0);
    RunSeconds(30);
    EXPECT_FALSE(hitch->enabled());
    engine.SetTimeScale(0.5f);
    RunSeconds(0.2);
    EXPECT_TRUE(hitch->enabled());
    EXPECT_TRUE(BoxOf(*plough).enabled());
}

TEST_F(Hitching, ASecondImplementFindsTheHitchSwitchedOff) {
    // Real overlaps: the plough's trigger stands on the hitch, then the sprayer is pushed onto it.
    tractor->AddComponent<Rigidbody>()->SetKinematic(true);
    plough->transform().SetPosition({0, 0, 0});
    Frames(3);
    // An assertion, since the sprayer proves nothing unless the plough has really hitched first.
    ASSERT_TRUE(script->Machinary[1]->activeSelf());
    // The sprayer lands right on the hitch, but the plough's entry has disabled that collider, so
    // no second entry comes.
    sprayer->transform().SetPosition({0, 0, 0});
    Frames(3);
    EXPECT_TRUE(sprayer->activeSelf());
    EXPECT_FALSE(script->Machinary[2]->activeSelf());
    EXPECT_EQ(script->Temp.get(), plough);
}

TEST_F(Hitching, DetachOrTurnOnBeforeAnyHitchDoesNothing) {
    script->Detach();
    script->TurnOn();
    Frames(1);
    EXPECT_TRUE(hitch->enabled());
    EXPECT_TRUE(plough->activeSelf());
    // No pending TurnOn means that a Detach with nothing attached did not start the re-arm delay
    // either.
    EXPECT_FALSE(script->IsInvoking("TurnOn"));
}

TEST_F(Hitching, AShortMachinaryListSkipsTheHitch) {
    // Leaves only slots 0 and 1, while a Collector needs slot 3. The parked implement must stay
    // visible, or it would vanish with no copy to replace it.
    script->Machinary.resize(2);
    GameObject& collector = Parked("Collector", {0, 0, 20});
    Touch(*tractor, TriggerOf(collector));
    EXPECT_TRUE(collector.activeSelf());
    EXPECT_FALSE(script->Temp);
    EXPECT_FALSE(connectButton->activeSelf());
    EXPECT_TRUE(Logged("tractorScript: no attached implement in slot 3 of Machinary"));
}

}  // namespace
}  // namespace furrow::test
