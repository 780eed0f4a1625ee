/*
 * Turns field items into bales while the shared flag is on. Trigger contacts drive it: the gate
 * offers the button, the start and stop methods set the flag, and an item met then updates the
 * count, which decides when a bale is spawned and when the level completes. Spawning also opens
 * the door, if there is one, and a delayed call closes it again.
 */
#include "farm/BundleMakerMachine.h"

#include "farm/FarmRunFlags.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/models/ModelHinge.h"

#include <cmath>

namespace furrow {

namespace {
const std::string kItemTag = "Flower";
}  // namespace

bool BundleMakerMachine::baling() const { return engine().Service<FarmRunFlags>().baling; }
void BundleMakerMachine::startBundleMaker() { SetBaling(true); }
void BundleMakerMachine::stopBundleMaker() { SetBaling(false); }

void BundleMakerMachine::SetBaling(bool on) {
    engine().Service<FarmRunFlags>().baling = on;
    ShowSwitchedOn(BushesBtn, on);
}

void BundleMakerMachine::Start() {
    FirstCount(kItemTag);
    OfferRunningTask(BushesBtn, baling(), "BushesBtn");
}

void BundleMakerMachine::OnTriggerEnter(Collider& other) {
    GameObject& entering = other.gameObject();
    if (entering.CompareTag("BushesGate") && !baling()) SetShown(*this, BushesBtn, true, "BushesBtn");
    if (entering.CompareTag(kItemTag) && baling()) MeetItem(entering);
}

void BundleMakerMachine::MeetItem(GameObject& item) {
    const int standing = CountAndHide(item, kItemTag);
    const float hiddenBefore = total - float(standing);
    // The item just met is still in standing, so the first one gives 0 and spawns at once. With 20
    // items, bales come at the 1st and 16th, where the value is 0 and 15, and the finish below
    // adds one at the 20th.
    if (std::fmod(hiddenBefore, float(kItemsPerBale)) == 0) SpawnBale();
    current = PercentOf(hiddenBefore, total);
    ShowProgress(current);
    PayForItem();
    if (standing <= kFinishAtOrBelow) {
        ShowProgress(100);
        SpawnBale();
        log().Info("finished");
        CompleteLevel();
    }
}

void BundleMakerMachine::SpawnBale() {
    const GameObject* bale = Bundle.get();
    if (bale == nullptr) {
        log().Info("BundleMakerMachine: no Bundle template to make a bale from");
        return;
    }
    const Transform& pose = bale->transform();
    GameObject& copy = engine().Instantiate(*bale, pose.position(), pose.rotation(), &transform());
    // Switched on for the copy only, so the template stays as it was.
    if (Animator* eject = copy.GetComponent<Animator>()) eject->SetEnabled(true);
    else log().Info("BundleMakerMachine: the bale " + copy.name() + " has no animator to eject it");
    if (ModelHinge* hinge = door.get()) {
        hinge->SetOpen(true);
        // A bale right after another keeps the door up for the later one.
        CancelInvoke("CloseDoor");
        // With bales at 0 and 1 second, the close due at 1.3 is cancelled and the door shuts at
        // 2.3. The hinge is fetched again inside the call because it may be gone by then.
        Invoke("CloseDoor", kDoorOpenSeconds, [this] {
            if (ModelHinge* closing = door.get()) closing->SetOpen(false);
        });
    }
}

FURROW_REGISTER(BundleMakerMachine, [](auto& t) {
    // Registered as cutting, although the C++ method is baling; lookups by name need the quoted
    // one.
    t.ReadOnly("cutting", &BundleMakerMachine::baling);
    t.ReadOnly("Bushes", [](const BundleMakerMachine& b) { return b.Standing(kItemTag); });
    t.Field("TotalBushes", &BundleMakerMachine::total);
    t.Field("CurrentBushes", &BundleMakerMachine::current);
    t.Field("BushesBtn", &BundleMakerMachine::BushesBtn);
    t.Field("Bundle", &BundleMakerMachine::Bundle);
    t.Field("door", &BundleMakerMachine::door);
    t.Field("TaskProgress", &BundleMakerMachine::TaskProgress);
    t.Method("startBundleMaker", &BundleMakerMachine::startBundleMaker);
    t.Method("stopBundleMaker", &BundleMakerMachine::stopBundleMaker);
});

}  // namespace furrow
