#pragma once

#include "platform/engine/input/Input.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

class Engine;

// How the package's vehicles handle; the chase camera swings wide with a drift.
enum class DrivingBehaviour { Simulation, Arcade, Drift };

// The vehicle package's scene-wide settings. A scene without one runs on the
// defaults below.
class VehicleSettings : public Component {
    FURROW_COMPONENT(VehicleSettings)

public:
    static constexpr KeyCode kDefaultChangeCameraKey = KeyCode::C;

    DrivingBehaviour behaviourType = DrivingBehaviour::Simulation;
    KeyCode changeCameraKey = kDefaultChangeCameraKey;

    // The scene's settings, or null when it has none.
    static const VehicleSettings* Find(const Engine& engine);
    static KeyCode ChangeCameraKey(const Engine& engine);
    static bool Drifting(const Engine& engine);
};

}  // namespace furrow
