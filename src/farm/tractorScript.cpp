/*
 * Swaps a parked implement for the matching copy on the tractor and back again. A trigger entry
 * maps the entered object's tag to a slot, Hitch makes the swap, and all hitch triggers go off.
 * Hitch leaves the pair in Temp and ToDeactiveObj, which Detach needs to put the implement down.
 * Detach then schedules TurnOn, which uses Temp once more to re-arm the implement and the
 * triggers.
 */
#include "farm/tractorScript.h"

#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "session/GamePlayHandlerNew.h"

namespace furrow {

std::optional<std::size_t> tractorScript::SlotOf(const std::string& tag) {
    // The place in kSlotTags is also the index into Machinary, so both must keep the same order:
    // "Sprayer" gives slot 2 and thereby Machinary[2].
    for (std::size_t slot = 0; slot < std::size(kSlotTags); ++slot)
        if (tag == kSlotTags[slot]) return slot;
    return std::nullopt;
}

void tractorScript::OnTriggerEnter(Collider& other) {
    GameObject& entering = other.gameObject();
    log().Info("Tractor entered :" + entering.tag());
    if (auto slot = SlotOf(entering.tag())) Hitch(entering, *slot);
    OffAllTriggers();
}

void tractorScript::Hitch(GameObject& entering, std::size_t slot) {
    // The tag sits on a trigger below the implement, so it is the trigger's parent that gets
    // hidden and remembered.
    GameObject* parked = entering.parent();
    // A Machinary list shorter than the tag table gives null here instead of a read past its end.
    GameObject* copy = slot < Machinary.size() ? Machinary[slot].get() : nullptr;
    if (parked == nullptr) {
        log().Info("tractorScript: " + entering.name() + " has no parked implement above it to hitch");
        return;
    }
    if (copy == nullptr) {
        log().Info("tractorScript: no attached implement in slot " + std::to_string(slot) + " of Machinary");
        return;
    }
    // Reached only when both objects exist, so a refused hitch changes neither the scene nor the
    // remembered pair.
    Temp = parked;
    log().Info("Inside :" + entering.tag());
    parked->SetActive(false);
    copy->SetActive(true);
    ToDeactiveObj = copy;
    ShowConnectButton(true);
}

void tractorScript::Detach() {
    GameObject* parked = Temp.get();
    GameObject* copy = ToDeactiveObj.get();
    if (parked == nullptr || copy == nullptr) {
        log().Info("tractorScript: nothing is hitched to detach");
        return;
    }
    // Switched off before the implement reappears, because it is put down right at the tractor and
    // its trigger could otherwise be entered at once.
    if (BoxCollider* box = ParkedBox(*parked)) box->SetEnabled(false);
    // The parked implement keeps its own height and takes the copy's ground spot.
    const Vector3 spot = copy->transform().position();
    const float height = parked->transform().position().y;
    // With the copy at (10, 1.2, 40) and the parked implement at height 0.5, it is put down at
    // (10, 0.5, 40), turned as the copy is.
    parked->transform().SetPositionAndRotation({spot.x, height, spot.z}, copy->transform().rotation());
    copy->SetActive(false);
    parked->SetActive(true);
    ShowConnectButton(false);
    // The delay leaves 5 s to drive clear before the implement can be hitched again; Temp has to
    // stay set until then, as TurnOn reads it.
    Invoke("TurnOn", kRearmDelay);
}

void tractorScript::TurnOn() {
    GameObject* parked = Temp.get();
    if (parked == nullptr) {
        log().Info("tractorScript: nothing was detached to re-arm");
        return;
    }
    if (BoxCollider* box = ParkedBox(*parked)) box->SetEnabled(true);
    OnAllTriggers();
}

void tractorScript::OffAllTriggers() { SetAllTriggers(false); }
void tractorScript::OnAllTriggers() { SetAllTriggers(true); }

void tractorScript::SetAllTriggers(bool on) {
    // Empty entries in the list are skipped, so a trigger that no longer exists does not stop the
    // others from switching.
    for (const Ref<Collider>& trigger : MachinaryTriggers)
        if (Collider* c = trigger.get()) c->SetEnabled(on);
}

void tractorScript::ShowConnectButton(bool shown) {
    GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine());
    GameObject* button = session ? session->ConnectBtn.get() : nullptr;
    if (button) button->SetActive(shown);
    else log().Info("tractorScript: no level session with a ConnectBtn to show or hide");
}

// Depends on the trigger being the first child; with another child order the box is not found,
// which is logged, and callers go on without it.
BoxCollider* tractorScript::ParkedBox(GameObject& parked) {
    Transform* first = parked.transform().GetChild(0);
    BoxCollider* box = first ? first->gameObject().GetComponent<BoxCollider>() : nullptr;
    if (box == nullptr) log().Info("tractorScript: " + parked.name() + " has no box trigger on its first child");
    return box;
}

FURROW_REGISTER(tractorScript, [](auto& t) {
    t.Field("Machinary", &tractorScript::Machinary);
    t.Field("MachinaryTriggers", &tractorScript::MachinaryTriggers);
    t.Field("ToDeactiveObj", &tractorScript::ToDeactiveObj);
    t.Field("Temp", &tractorScript::Temp);
    t.Method("Detach", &tractorScript::Detach);
    t.Method("TurnOn", &tractorScript::TurnOn);
    t.Method("OffAllTriggers", &tractorScript::OffAllTriggers);
    t.Method("OnAllTriggers", &tractorScript::OnAllTriggers);
});

}  // namespace furrow
