#include "driving/SpeedText.h"

#include "driving/VehicleCameraController.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/vehicles/CarController.h"

#include <cmath>

namespace furrow {

std::string SpeedText::Format(float kmh) { return std::to_string(std::lround(std::fabs(kmh))) + " km/h"; }

void SpeedText::Update() {
    Text* label = speedText.get();
    const VehicleCameraController* camera = VehicleCameraController::instance(engine());
    const GameObject* vehicle = camera != nullptr ? camera->CurrentVehicle.get() : nullptr;
    const CarController* car = vehicle != nullptr ? vehicle->GetComponent<CarController>() : nullptr;
    if (label == nullptr || car == nullptr) return;
    label->SetText(Format(car->speed()));
}

FURROW_REGISTER(SpeedText, [](auto& t) { t.Field("speedText", &SpeedText::speedText); });

}  // namespace furrow
