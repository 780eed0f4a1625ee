/*
 * Answers scene-wide vehicle questions from the settings component in the scene. It is looked up
 * again on each call, so a changed field counts from the next call on.
 */
#include "platform/vehicles/VehicleSettings.h"

#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

const VehicleSettings* VehicleSettings::Find(const Engine& engine) {
    return engine.FindObjectOfType<VehicleSettings>();
}

// Without settings the default key applies, so callers need no null check.
KeyCode VehicleSettings::ChangeCameraKey(const Engine& engine) {
    const VehicleSettings* settings = Find(engine);
    return settings ? settings->changeCameraKey : kDefaultChangeCameraKey;
}

bool VehicleSettings::Drifting(const Engine& engine) {
    const VehicleSettings* settings = Find(engine);
    // No settings means no drift, in line with the field's default of Simulation.
    return settings && settings->behaviourType == DrivingBehaviour::Drift;
}

FURROW_REGISTER_ENUM(DrivingBehaviour, {"Simulation", DrivingBehaviour::Simulation},
                     {"Arcade", DrivingBehaviour::Arcade}, {"Drift", DrivingBehaviour::Drift});

FURROW_REGISTER(VehicleSettings, [](auto& t) {
    t.Field("behaviourType", &VehicleSettings::behaviourType);
    t.Field("changeCameraKey", &VehicleSettings::changeCameraKey);
});

}  // namespace furrow
