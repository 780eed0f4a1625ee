#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/vehicles/MobileDriveButton.h"

namespace furrow {

// What the player's finger or mouse did on the game's canvases: went down
// anywhere (Press), held or let go of an on-screen drive control, tapped a
// button. The window hands these to whoever listens before the frame they
// go into runs; without a listener it applies them itself.
struct CanvasInput {
    enum class Kind { Press, Control, Tap };

    Kind kind = Kind::Press;
    Ref<MobileDriveButton> control;  // Control
    Ref<Button> button;              // Tap
    bool down = true;                // Control: held or let go

    // Does it to the game: the control is held or let go, the button clicked.
    void Apply() const;
};

}  // namespace furrow
