/*
 * Searches a vehicle's CameraMount components for the first one with the wanted view, and gives
 * null when none matches. It also registers the component and its view names for reflection.
 */
#include "platform/vehicles/CameraMount.h"

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

CameraMount* CameraMount::Find(const GameObject& vehicle, View view) {
    for (CameraMount* mount : vehicle.GetComponentsInChildren<CameraMount>())
        if (mount->view == view) return mount;
    return nullptr;
}

FURROW_REGISTER_ENUM(CameraMount::View, {"Hood", CameraMount::View::Hood}, {"Wheel", CameraMount::View::Wheel});

FURROW_REGISTER(CameraMount, [](auto& t) { t.Field("view", &CameraMount::view); });

}  // namespace furrow
