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
    GameObject* vehicle = camera != nullptr ? camera->CurrentVehicle.get() : nullptr;
    // The machine's controller is looked up again only when another machine is driven.
    if (vehicle != carOf_.get()) {
        carOf_ = vehicle;
        car_ = vehicle != nullptr ? vehicle->GetComponent<CarController>() : nullptr;
    }
    const CarController* car = car_.get();
    if (label == nullptr || car == nullptr) return;
    // The label is written again only when the whole km/h it shows change.
    const long kmh = std::lround(std::fabs(car->speed()));
    if (label == shownOn_.get() && kmh == shown_) return;
    shownOn_ = label;
    shown_ = kmh;
    label->SetText(Format(car->speed()));
}

FURROW_REGISTER(SpeedText, [](auto& t) { t.Field("speedText", &SpeedText::speedText); });

}  // namespace furrow
