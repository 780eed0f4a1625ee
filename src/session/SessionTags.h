#pragma once

namespace furrow::SessionTags {

// Tags the level's triggers react to.
inline constexpr const char* Player = "Player";  // the player's vehicle
inline constexpr const char* Fuel = "Fuel";      // a fuel station
inline constexpr const char* Ramp = "Ramp";

}  // namespace furrow::SessionTags
