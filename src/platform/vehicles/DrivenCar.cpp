#include "platform/vehicles/DrivenCar.h"

#include "platform/engine/Engine.h"
#include "platform/vehicles/CarController.h"
#include "platform/vehicles/MobileButtonPanel.h"

namespace furrow {

CarController* DrivenCar(Engine& engine) {
    const MobileButtonPanel* panel = MobileButtonPanel::Find(engine);
    for (CarController* car : engine.FindObjectsOfType<CarController>())
        if (car->canControl && car->gameObject().activeInHierarchy() && (panel == nullptr || panel->Steers(*car)))
            return car->frozen() ? nullptr : car;
    return nullptr;
}

}  // namespace furrow
