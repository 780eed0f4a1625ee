/*
 * Answers which on-screen button stands for a control, whether it is pressed, and which cars the
 * panel steers. Find takes the panel from a cached search, Button maps a control to the panel's
 * own reference, and Pressed and FindShownControl build on Button.
 */
#include "platform/vehicles/MobileButtonPanel.h"

#include "platform/engine/Engine.h"
#include "platform/engine/objects/CachedFind.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/vehicles/CarController.h"

#include <algorithm>

namespace furrow {

// A panel that a scene shows later (the road scenes reveal theirs after a
// while) is still the one its cars and fuel read.
MobileButtonPanel* MobileButtonPanel::Find(Engine& engine) {
    // Looked for on every control a player or the autopilot touches: found again only when the scene changes.
    const std::vector<MobileButtonPanel*>& panels = engine.Service<CachedFind<MobileButtonPanel>>().Get(engine);
    return panels.empty() ? nullptr : panels.front();
}

// The panel's own button comes first. If it is missing or not shown, another shown button for the
// same control stands in, and null means that none was found.
MobileDriveButton* MobileButtonPanel::FindShownControl(Engine& engine, DriveControl control) {
    if (const MobileButtonPanel* panel = Find(engine))
        if (MobileDriveButton* button = panel->Button(control); button != nullptr && button->isActiveAndEnabled())
            return button;
    for (MobileDriveButton* button : engine.FindObjectsOfType<MobileDriveButton>())
        if (button->control == control && button->isActiveAndEnabled()) return button;
    return nullptr;
}

// Gives null for a control whose button is not set, so callers have to check.
MobileDriveButton* MobileButtonPanel::Button(DriveControl control) const {
    switch (control) {
    case DriveControl::Gas: return gasButton.get();
    case DriveControl::Brake: return brakeButton.get();
    case DriveControl::Left: return leftButton.get();
    case DriveControl::Right: return rightButton.get();
    case DriveControl::Handbrake: return handbrakeButton.get();
    }
    return nullptr;
}

bool MobileButtonPanel::Pressed(DriveControl control) const {
    const MobileDriveButton* button = Button(control);
    // A hidden or disabled button counts as released, whatever its own pressed state says.
    return button != nullptr && button->isActiveAndEnabled() && button->pressed();
}

bool MobileButtonPanel::Steers(const CarController& car) const {
    // An empty list means that the panel steers every car; once it has entries, only the cars
    // listed are steered.
    if (controlledCars.empty()) return true;
    return std::any_of(controlledCars.begin(), controlledCars.end(),
                       [&](const Ref<CarController>& c) { return c.get() == &car; });
}

// Replaces the first entry only, so further cars in the list stay steered. On an empty list this
// adds the first entry, which ends the steering of every car and leaves just this one.
void MobileButtonPanel::SetControlledCar(CarController& car) {
    if (controlledCars.empty()) controlledCars.emplace_back(&car);
    else controlledCars.front() = Ref<CarController>(&car);
}

FURROW_REGISTER(MobileButtonPanel, [](auto& t) {
    t.Field("gasButton", &MobileButtonPanel::gasButton);
    t.Field("brakeButton", &MobileButtonPanel::brakeButton);
    t.Field("leftButton", &MobileButtonPanel::leftButton);
    t.Field("rightButton", &MobileButtonPanel::rightButton);
    t.Field("handbrakeButton", &MobileButtonPanel::handbrakeButton);
    t.Field("controlledCars", &MobileButtonPanel::controlledCars);
});

}  // namespace furrow
