#pragma once

#include <string_view>

namespace furrow {

class Component;
class Engine;
class GameObject;

// The radar minimap and the farm camera are built apart from the farm: their
// marker and the camera's harvester spot are reached through their
// registered types and fields, as scene data reaches them.
namespace minimap_markers {

inline constexpr std::string_view kMarkerType = "MinimapMarker";
inline constexpr std::string_view kMarkerFlag = "active";
inline constexpr std::string_view kCameraType = "VehicleCameraController";
inline constexpr std::string_view kHarvesterSpot = "harvesterPosInLevel2";

// Clears the bool field `flag` of the first `type` component on `carrier`;
// a carrier without one is a log line written by `caller`.
void SwitchOff(GameObject* carrier, std::string_view type, std::string_view flag, const Component& caller);
// The object that the first live component of `type` refers to in `field`,
// or null (with a log line by `caller`).
GameObject* HeldBy(Engine& engine, std::string_view type, std::string_view field, const Component& caller);

}  // namespace minimap_markers
}  // namespace furrow
