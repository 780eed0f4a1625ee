#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

class Button;
class Engine;

// Names the button that Escape (a controller's B) presses while this screen
// or dialog is the topmost one shown: a level's pause button, a dialog's
// close, a menu screen's back. A BackKey without a button takes the key and
// does nothing (a loading overlay, a popup that must be answered). On Android
// and in the desktop editor the session and the main menu keep their own
// back-key rules, so this one stays out of their way there.
class BackKey : public Component {
    FURROW_COMPONENT(BackKey)

public:
    Ref<Button> button;

    // The shown BackKey drawn on top of the others: later canvases (by
    // sorting order) over earlier ones, and within a canvas later in the
    // drawing walk over earlier; one outside every canvas lies under them all.
    static BackKey* Topmost(Engine& engine);
    // Presses the topmost screen's back button, if it has one.
    static void GoBack(Engine& engine);

    void Update() override;
};

}  // namespace furrow
