#pragma once

#include "autopilot/Autopilot.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

class Engine;

// Lets the autopilot play, frame by frame, through the on-screen controls and
// buttons a player touches, until the player takes over: a key press (seen
// here, as the game sees keys) or a touch the front end reports (TakeOver).
// Taking over lets go of every control the autopilot holds; the machine stays
// where it is and the player drives on. The driver lives on an object that
// survives scene loads, so the menu entry that starts it can open the level.
class AutopilotDriver : public Component {
    FURROW_COMPONENT(AutopilotDriver)

public:
    // The menu entry: opens the highest unlocked farm level and lets the
    // autopilot play it.
    void WatchAutopilot();
    // Lets the autopilot play the next level the player opens (a level of
    // their own from "Your levels", say), from the menu it is called in.
    void WatchNextLevel();
    // Lets the autopilot play whatever is loaded now (a level started with
    // --level), on a long-lived object of its own.
    static AutopilotDriver& StartIn(Engine& engine);
    // The player takes the game back from a driving autopilot or a hired helper, if there is one.
    static void TakeOver(Engine& engine);
    // An input of the player's own (not the autopilot's): takes the game back
    // (unless it closes an ad), then does what the player did.
    static void PlayerInput(Engine& engine, const InputEvent& input);

    bool driving() const { return driving_; }

    void Update() override;

private:
    void Begin();
    void HandBack(const char* why);

    Autopilot pilot_;
    int frame_ = 0;
    bool driving_ = false;
    bool sawLevel_ = false;
};

}  // namespace furrow
