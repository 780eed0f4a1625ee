#pragma once

#include <string_view>

namespace furrow {

class Component;
class GameObject;

// The radar minimap is built apart from the farm: its marker is reached
// through its registered type and field, as scene data reaches it.
namespace minimap_markers {

inline constexpr std::string_view kMarkerType = "MinimapMarker";
inline constexpr std::string_view kMarkerFlag = "active";

// Clears the bool field `flag` of the first `type` component on `carrier`;
// a carrier without one is a log line written by `caller`.
void SwitchOff(GameObject* carrier, std::string_view type, std::string_view flag, const Component& caller);

}  // namespace minimap_markers
}  // namespace furrow
