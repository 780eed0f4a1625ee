#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/vehicles/DriveControl.h"

namespace furrow {

// One on-screen drive control (the gas pedal, the brake, a steering arrow,
// the handbrake). The window front end presses it while a finger is on it;
// the scenario runner's `hold` presses the same flag.
class MobileDriveButton : public Component {
    FURROW_COMPONENT(MobileDriveButton)

public:
    DriveControl control = DriveControl::Gas;

    bool pressed() const { return pressed_; }
    void SetPressed(bool pressed) { pressed_ = pressed; }
    void Press() { pressed_ = true; }
    void Release() { pressed_ = false; }

    // A hidden control cannot be held: it lets go.
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace furrow
