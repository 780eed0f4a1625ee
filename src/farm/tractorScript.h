#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/physics/Collider.h"

#include <optional>
#include <string>
#include <vector>

namespace furrow {

class BoxCollider;
class GameObject;

// Hitches implements to the player's tractor. The tractor carries a ready
// copy of every implement as a hidden child; backing into a parked implement
// hides the parked one and shows the copy, and detaching puts the parked one
// down where the copy stood. Any entry switches the hitch triggers off, also
// one whose tag names no implement (the tractor then stays unhitchable).
class tractorScript : public Component {
    FURROW_COMPONENT(tractorScript)

public:
    // Implement slots, by the tag of the parked implement's trigger.
    static constexpr const char* kSlotTags[] = {"Trolly", "Plow", "Sprayer", "Collector", "Cutter"};
    static constexpr float kRearmDelay = 5;

    std::vector<Ref<GameObject>> Machinary;        // attached copies, by slot
    std::vector<Ref<Collider>> MachinaryTriggers;  // hitch trigger volumes
    Ref<GameObject> ToDeactiveObj;                 // the copy shown
    Ref<GameObject> Temp;                          // the parked implement picked up

    static std::optional<std::size_t> SlotOf(const std::string& tag);

    void OnTriggerEnter(Collider& other) override;
    // Bound to the connect button, shown only while an implement is hitched.
    void Detach();
    // Runs only as the delayed call of a detach.
    void TurnOn();
    void OffAllTriggers();
    void OnAllTriggers();

private:
    void Hitch(GameObject& entering, std::size_t slot);
    void SetAllTriggers(bool on);
    void ShowConnectButton(bool shown);
    // The box trigger on the parked implement's first child.
    BoxCollider* ParkedBox(GameObject& parked);
};

}  // namespace furrow
