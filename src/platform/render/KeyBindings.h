#pragma once

#include "platform/engine/input/Input.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

// What the player can bind a key to: the game's own keys and the window's.
enum class PlayerAction {
    Forward,
    Backward,
    Left,
    Right,
    Handbrake,
    ChangeCamera,
    GoBack,
    Screenshot,
    Fullscreen,
    Settings,
    Count
};

constexpr std::size_t kPlayerActionCount = std::size_t(PlayerAction::Count);

// Which keys do which action: two keys an action at most, a key does one
// action only. Keys are named as the window's keyboard names them ("W", "Up",
// "Space", "F11", "Left Shift"); only the names of KeyNames() are taken.
class KeyBindings {
public:
    static constexpr std::size_t kKeysPerAction = 2;
    using Keys = std::array<std::string, kKeysPerAction>;  // an empty name is no key

    // W/A/S/D and the arrows drive, Space the handbrake, C the camera, Escape
    // back, F12 a screenshot, F11 fullscreen, F10 the settings.
    static KeyBindings Defaults();

    // The name used in the settings file ("changeCamera") and the one shown
    // to the player ("Change camera").
    static std::string_view FileName(PlayerAction action);
    static std::string_view Label(PlayerAction action);
    static std::optional<PlayerAction> ActionFromFileName(std::string_view name);

    // Every key name the window can bind, in the order the settings screen would list them.
    static const std::vector<std::string>& KeyNames();
    static bool IsKeyName(std::string_view name);

    // The key the game reads for an action (W for forward, C for the camera,
    // Escape for back); none for the window's own actions.
    static std::optional<KeyCode> GameKey(PlayerAction action);
    // The keys the game reads for its actions (W or Up to drive forward, ...):
    // they reach it only through the bindings, so a key bound elsewhere stops
    // doing its old job.
    static bool IsGameActionKey(KeyCode key);

    const Keys& KeysOf(PlayerAction action) const { return keys_[std::size_t(action)]; }
    // The action a key does, if any.
    std::optional<PlayerAction> ActionOf(std::string_view key) const;
    // Puts the key in that slot (0 or 1), taking it from any action that had
    // it. An unknown name or slot changes nothing: false.
    bool Bind(PlayerAction action, std::size_t slot, std::string_view key);
    // Both keys of the action; unknown names are left out.
    void Set(PlayerAction action, const Keys& keys);

    bool operator==(const KeyBindings&) const = default;

private:
    // No `{}`: the strings start empty anyway, and clang 14 (the fuzz build) crashes on it.
    std::array<Keys, kPlayerActionCount> keys_;
};

}  // namespace furrow
