/*
 * Translates drive controls to names and back by searching one small table, and registers the
 * names for reflection. Matching is exact, so "Gas" is not found and gives nullopt.
 */
#include "platform/vehicles/DriveControl.h"

#include "platform/engine/reflection/TypeBuilder.h"

#include <array>
#include <utility>

namespace furrow {

namespace {
// The registration below repeats these names, so a new control needs an entry in both places;
// without one here DriveControlName gives "?".
constexpr std::array<std::pair<const char*, DriveControl>, 5> kNames{{
    {"gas", DriveControl::Gas},
    {"brake", DriveControl::Brake},
    {"left", DriveControl::Left},
    {"right", DriveControl::Right},
    {"handbrake", DriveControl::Handbrake},
}};
}  // namespace

std::optional<DriveControl> DriveControlFromName(std::string_view name) {
    for (const auto& [text, control] : kNames)
        if (name == text) return control;
    return std::nullopt;
}

const char* DriveControlName(DriveControl control) {
    for (const auto& [text, c] : kNames)
        if (c == control) return text;
    return "?";
}

FURROW_REGISTER_ENUM(DriveControl, {"gas", DriveControl::Gas}, {"brake", DriveControl::Brake},
                     {"left", DriveControl::Left}, {"right", DriveControl::Right},
                     {"handbrake", DriveControl::Handbrake});

}  // namespace furrow
