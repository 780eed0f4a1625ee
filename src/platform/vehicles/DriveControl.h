#pragma once

#include <optional>
#include <string_view>

namespace furrow {

// The on-screen controls a car listens to.
enum class DriveControl { Gas, Brake, Left, Right, Handbrake };

// "gas", "brake", "left", "right", "handbrake".
std::optional<DriveControl> DriveControlFromName(std::string_view name);
const char* DriveControlName(DriveControl control);

}  // namespace furrow
