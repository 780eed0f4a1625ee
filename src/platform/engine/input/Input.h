#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace furrow {

enum class KeyCode : std::uint8_t {
    None,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    LeftShift,
    Up,
    Down,
    Left,
    Right,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Count
};

// "Escape", "Return", "Space", "Up", letters ("C") and digits ("7").
std::optional<KeyCode> KeyFromName(std::string_view name);
std::string KeyName(KeyCode key);

// Keys and pointer axes of this frame, fed by the front end (SDL in the window,
// the scenario script headless). "Down"/"up" last one frame.
class Input {
public:
    void Press(KeyCode key);
    void Release(KeyCode key);
    void SetAxis(const std::string& name, float value) { axes_[name] = value; }
    // Called by the engine after every frame.
    void EndFrame();

    bool GetKeyDown(KeyCode key) const { return down_.test(Index(key)); }
    bool GetKey(KeyCode key) const { return held_.test(Index(key)); }
    bool GetKeyUp(KeyCode key) const { return up_.test(Index(key)); }
    // "Mouse X", "Mouse Y", "Horizontal", "Vertical": 0 when never set.
    float GetAxis(const std::string& name) const;

private:
    static std::size_t Index(KeyCode k) { return static_cast<std::size_t>(k); }
    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
    std::bitset<kKeys> down_, held_, up_;
    std::unordered_map<std::string, float> axes_;
};

}  // namespace furrow
