/*
 * Registers the on-screen button for reflection; "pressed" goes through its getter and setter
 * because the flag itself is private.
 */
#include "platform/vehicles/MobileDriveButton.h"

#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

FURROW_REGISTER(MobileDriveButton, [](auto& t) {
    t.Field("control", &MobileDriveButton::control);
    t.Property("pressed", &MobileDriveButton::pressed, &MobileDriveButton::SetPressed);
    t.Method("Press", &MobileDriveButton::Press);
    t.Method("Release", &MobileDriveButton::Release);
});

}  // namespace furrow
