#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace furrow {

class Engine;
class GameObject;

// One thing a player does: holds or lets go of an on-screen drive control,
// taps a button, presses or lets go of a key, touches the screen where
// nothing is (which only takes the game back from the autopilot), closes the
// full-screen ad on screen with its close button. Taken before the frame of
// its number runs.
struct InputEvent {
    enum class Kind { Control, Click, Key, Touch, CloseAd };

    int frame = 0;
    Kind kind = Kind::Control;
    std::string name;  // the control ("gas"), the button's object path, the key ("Escape"); empty for a touch or an ad
    bool down = true;  // controls and keys: held or let go; always true for a tap or a touch

    bool operator==(const InputEvent&) const = default;

    // Does what the player would; an input that finds nothing to act on is
    // logged and skipped.
    void Apply(Engine& engine) const;

    nlohmann::json ToJson() const;
    static bool FromJson(const nlohmann::json& json, InputEvent& event);
};

// "Root/Child/Leaf": how a recording names a button.
std::string ObjectPath(const GameObject& object);

}  // namespace furrow
