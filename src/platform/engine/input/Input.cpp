/*
 * Translates between key codes and their names, and tracks key state for one frame at a time.
 * Press and Release turn changes of the held state into down and up marks, which stay readable
 * until EndFrame clears them. Held keys and axis values carry over from frame to frame.
 */
#include "platform/engine/input/Input.h"

#include "platform/engine/reflection/EnumInfo.h"
#include "platform/engine/reflection/TypeRegistry.h"

#include <array>
#include <cstdint>
#include <typeindex>
#include <utility>
#include <vector>

namespace furrow {

namespace {
// A name's position is its KeyCode value, so the order must match the start of the enum.
constexpr std::array<std::string_view, 11> kNamed = {"None",      "Escape", "Return", "Space", "Backspace", "Tab",
                                                     "LeftShift", "Up",     "Down",   "Left",  "Right"};
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
    // Starts at 1, so "None" is not accepted as a key and yields nullopt.
    for (std::size_t i = 1; i < kNamed.size(); ++i)
        if (kNamed[i] == name) return static_cast<KeyCode>(i);
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(int(KeyCode::A) + (c - 'A'));
        if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(int(KeyCode::A) + (c - 'a'));
        if (c >= '0' && c <= '9') return static_cast<KeyCode>(int(KeyCode::Alpha0) + (c - '0'));
    }
    return std::nullopt;
}

std::string KeyName(KeyCode key) {
    const int k = static_cast<int>(key);
    if (k < int(kNamed.size())) return std::string(kNamed[std::size_t(k)]);
    if (key >= KeyCode::A && key <= KeyCode::Z) return std::string(1, char('A' + (k - int(KeyCode::A))));
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) return std::string(1, char('0' + (k - int(KeyCode::Alpha0))));
    return "None";
}

namespace {
// Scene files name keys as the scenario scripts do ("C", "Space", "7").
PendingRegistration keyNames{[](const PendingRegistration&) {
    // Built through KeyName, so reflection and scripts share one spelling; Count is left out as it
    // is no key.
    std::vector<std::pair<std::string, std::int64_t>> names;
    for (int k = 0; k < int(KeyCode::Count); ++k) names.emplace_back(KeyName(KeyCode(k)), k);
    TypeRegistry::AddEnum(typeid(KeyCode), EnumInfo(std::move(names)));
}};
}  // namespace

void Input::Press(KeyCode key) {
    // Repeated presses of a held key leave no new down mark. A key pressed and released within one
    // frame still shows both marks.
    if (!held_.test(Index(key))) down_.set(Index(key));
    held_.set(Index(key));
}

void Input::Release(KeyCode key) {
    if (held_.test(Index(key))) up_.set(Index(key));
    held_.reset(Index(key));
}

void Input::EndFrame() {
    down_.reset();
    up_.reset();
}

float Input::GetAxis(const std::string& name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

}  // namespace furrow
