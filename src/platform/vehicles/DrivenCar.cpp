/*
 * Picks the first car that takes input, is active in the scene and is steered by the panel; with
 * no panel the steering test is skipped. If that car is frozen the result is null, and later cars
 * are not tried.
 */
#include "platform/vehicles/DrivenCar.h"

#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/vehicles/CarController.h"
#include "platform/vehicles/MobileButtonPanel.h"

namespace furrow {

CarController* DrivenCar(Engine& engine) {
    return DrivenCar(engine.FindObjectsOfType<CarController>(), MobileButtonPanel::Find(engine));
}

CarController* DrivenCar(const std::vector<CarController*>& cars, const MobileButtonPanel* panel) {
    for (CarController* car : cars)
        if (car->canControl && car->gameObject().activeInHierarchy() && (panel == nullptr || panel->Steers(*car)))
            return car->frozen() ? nullptr : car;
    return nullptr;
}

}  // namespace furrow
