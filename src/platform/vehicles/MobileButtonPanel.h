#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"
#include "platform/vehicles/DriveControl.h"
#include "platform/vehicles/MobileDriveButton.h"

#include <vector>

namespace furrow {

class CarController;
class Engine;

// The on-screen drive controls of a level and the cars they steer. An empty
// list of controlled cars lets the controls steer whichever car may be
// controlled, so a scene with a single machine needs no list.
class MobileButtonPanel : public Component {
    FURROW_COMPONENT(MobileButtonPanel)

public:
    Ref<MobileDriveButton> gasButton;
    Ref<MobileDriveButton> brakeButton;
    Ref<MobileDriveButton> leftButton;
    Ref<MobileDriveButton> rightButton;
    Ref<MobileDriveButton> handbrakeButton;
    std::vector<Ref<CarController>> controlledCars;

    // The first live panel of the scene, shown or not yet shown, or null.
    static MobileButtonPanel* Find(Engine& engine);
    // The shown control a player would touch for `control`: the panel's,
    // else the first one shown in the scene; null when none is shown.
    static MobileDriveButton* FindShownControl(Engine& engine, DriveControl control);

    // The button of `control`, or null when the scene gives none.
    MobileDriveButton* Button(DriveControl control) const;
    bool Pressed(DriveControl control) const;
    // The controls steer `car`: it is listed, or the list is empty.
    bool Steers(const CarController& car) const;
    // Makes `car` the first entry of the list (the machine switch does this).
    void SetControlledCar(CarController& car);
};

}  // namespace furrow
