/*
 * Carries a queued input out on the game: a press changes nothing, and a control or button whose
 * Ref yields null is skipped.
 */
#include "platform/render/CanvasInput.h"

namespace furrow {

void CanvasInput::Apply() const {
    switch (kind) {
    case Kind::Press: break;
    case Kind::Control:
        if (MobileDriveButton* held = control.get()) held->SetPressed(down);
        break;
    case Kind::Tap:
        if (Button* tapped = button.get()) tapped->Click();
        break;
    }
}

}  // namespace furrow
