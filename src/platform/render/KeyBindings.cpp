/*
 * Keeps which named keys trigger each player action, and translates between actions, their names
 * and the game's own key codes. Keys are stored as text in a few slots per action, where an empty
 * string marks a free slot. Defaults and Set both write through Bind, which accepts only names
 * from KeyNames and takes a key away from its former slot, so a key leads to one action at most.
 * GameKey and IsGameActionKey are fixed tables that ignore the bindings.
 */
#include "platform/render/KeyBindings.h"

#include <algorithm>

namespace furrow {

namespace {

struct ActionNames {
    std::string_view file;
    std::string_view label;
};

// Indexed by the PlayerAction value, so the rows must stay in the order of that enum.
constexpr std::array<ActionNames, kPlayerActionCount> kActionNames = {{
    {"forward", "Drive forward"},
    {"backward", "Reverse"},
    {"left", "Steer left"},
    {"right", "Steer right"},
    {"handbrake", "Handbrake"},
    {"changeCamera", "Change camera"},
    {"back", "Back / pause"},
    {"screenshot", "Screenshot"},
    {"fullscreen", "Fullscreen"},
    {"settings", "Settings"},
}};

}  // namespace

KeyBindings KeyBindings::Defaults() {
    KeyBindings keys;
    keys.Set(PlayerAction::Forward, {"W", "Up"});
    keys.Set(PlayerAction::Backward, {"S", "Down"});
    keys.Set(PlayerAction::Left, {"A", "Left"});
    keys.Set(PlayerAction::Right, {"D", "Right"});
    keys.Set(PlayerAction::Handbrake, {"Space", ""});
    keys.Set(PlayerAction::ChangeCamera, {"C", ""});
    keys.Set(PlayerAction::GoBack, {"Escape", ""});
    keys.Set(PlayerAction::Screenshot, {"F12", ""});
    keys.Set(PlayerAction::Fullscreen, {"F11", ""});
    keys.Set(PlayerAction::Settings, {"F10", ""});
    return keys;
}

std::string_view KeyBindings::FileName(PlayerAction action) { return kActionNames[std::size_t(action)].file; }

std::string_view KeyBindings::Label(PlayerAction action) { return kActionNames[std::size_t(action)].label; }

// The match is exact, including case; an unknown name gives nullopt.
std::optional<PlayerAction> KeyBindings::ActionFromFileName(std::string_view name) {
    for (std::size_t i = 0; i < kPlayerActionCount; ++i)
        if (kActionNames[i].file == name) return PlayerAction(i);
    return std::nullopt;
}

// Built on the first call and kept for the whole run, so the returned reference stays valid.
const std::vector<std::string>& KeyBindings::KeyNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (char c = 'A'; c <= 'Z'; ++c) all.emplace_back(1, c);
        for (char c = '0'; c <= '9'; ++c) all.emplace_back(1, c);
        for (const char* name :
             {"Up",        "Down",      "Left",       "Right",       "Space",     "Return",     "Escape",
              "Tab",       "Backspace", "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt",
              "Right Alt", "Insert",    "Delete",     "Home",        "End",       "PageUp",     "PageDown"})
            all.emplace_back(name);
        for (int i = 1; i <= 12; ++i) all.push_back(std::string("F").append(std::to_string(i)));
        for (int i = 0; i <= 9; ++i) all.push_back(std::string("Keypad ").append(std::to_string(i)));
        return all;
    }();
    return names;
}

// Case matters: "W" is a key name and "w" is not. The empty string is not in the list either, so
// Bind refuses it.
bool KeyBindings::IsKeyName(std::string_view name) {
    const auto& names = KeyNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::optional<KeyCode> KeyBindings::GameKey(PlayerAction action) {
    switch (action) {
    case PlayerAction::Forward: return KeyCode::W;
    case PlayerAction::Backward: return KeyCode::S;
    case PlayerAction::Left: return KeyCode::A;
    case PlayerAction::Right: return KeyCode::D;
    case PlayerAction::Handbrake: return KeyCode::Space;
    case PlayerAction::ChangeCamera: return KeyCode::C;
    case PlayerAction::GoBack: return KeyCode::Escape;
    // Screenshot, Fullscreen and Settings end up here, as they have no game key.
    default: return std::nullopt;
    }
}

// Wider than what GameKey returns: the arrow keys count here too, although GameKey answers with W,
// S, A and D for driving.
bool KeyBindings::IsGameActionKey(KeyCode key) {
    switch (key) {
    case KeyCode::W:
    case KeyCode::S:
    case KeyCode::A:
    case KeyCode::D:
    case KeyCode::Up:
    case KeyCode::Down:
    case KeyCode::Left:
    case KeyCode::Right:
    case KeyCode::Space:
    case KeyCode::C:
    case KeyCode::Escape: return true;
    default: return false;
    }
}

std::optional<PlayerAction> KeyBindings::ActionOf(std::string_view key) const {
    // Free slots hold empty strings, so without this check an empty key would match the first
    // action with a free slot, which is Handbrake in the defaults.
    if (key.empty()) return std::nullopt;
    for (std::size_t i = 0; i < kPlayerActionCount; ++i)
        if (std::find(keys_[i].begin(), keys_[i].end(), key) != keys_[i].end()) return PlayerAction(i);
    return std::nullopt;
}

bool KeyBindings::Bind(PlayerAction action, std::size_t slot, std::string_view key) {
    // Checked before anything is changed, so a refused call leaves the bindings as they were.
    if (slot >= kKeysPerAction || !IsKeyName(key)) return false;
    for (Keys& keys : keys_)
        for (std::string& bound : keys)
            if (bound == key) bound.clear();
    // The slot's previous key is replaced and not moved elsewhere. From the defaults, binding "W"
    // to slot 0 of Left leaves Forward with only "Up", and "A" bound to nothing.
    keys_[std::size_t(action)][slot] = std::string(key);
    return true;
}

// Replaces all the action's keys. Names that Bind refuses leave their slot empty, and a name given
// twice stays only in the later slot.
void KeyBindings::Set(PlayerAction action, const Keys& keys) {
    keys_[std::size_t(action)] = {};
    for (std::size_t slot = 0; slot < kKeysPerAction; ++slot)
        if (!keys[slot].empty()) Bind(action, slot, keys[slot]);
}

}  // namespace furrow
