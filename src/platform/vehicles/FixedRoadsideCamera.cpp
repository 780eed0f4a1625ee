/*
 * Watches a vehicle from a fixed spot and jumps to a new one when the vehicle gets too far away.
 * Track and StopTracking set the tracking flag and switch the Camera on the same object to match,
 * while LateUpdate does the placing and turning.
 */
#include "platform/vehicles/FixedRoadsideCamera.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

// Its camera stays off until it is told to track (the Camera may be added after it).
void FixedRoadsideCamera::Start() { ShowView(tracking_); }

void FixedRoadsideCamera::Track(GameObject* vehicle) {
    // A new vehicle forces a new spot at the next LateUpdate, even if it is close by; tracking the
    // same one again keeps the spot.
    if (vehicle != target_.get()) placed_ = false;
    target_ = vehicle;
    tracking_ = vehicle != nullptr;
    ShowView(tracking_);
}

void FixedRoadsideCamera::StopTracking() {
    tracking_ = false;
    ShowView(false);
}

void FixedRoadsideCamera::LateUpdate() {
    if (!tracking_) return;
    GameObject* vehicle = target_.get();
    if (vehicle == nullptr) {
        log().Info("FixedRoadsideCamera: the tracked vehicle is gone");
        StopTracking();
        return;
    }
    const Transform& watched = vehicle->transform();
    // With the default values the new spot is 25 ahead, 5 to the side and 2.5 up, about 25.6 from
    // the vehicle. That is well within 50, so the camera then stays put while the vehicle passes.
    if (!placed_ || Vector3::Distance(transform().position(), watched.position()) > distance) MoveAheadOf(watched);
    transform().LookAt(watched.position());
}

void FixedRoadsideCamera::MoveAheadOf(const Transform& vehicle) {
    transform().SetPosition(vehicle.position() + vehicle.forward() * (distance * 0.5f) + vehicle.right() * sideOffset +
                            Vector3::up() * height);
    placed_ = true;
}

void FixedRoadsideCamera::ShowView(bool show) {
    if (Camera* view = gameObject().GetComponent<Camera>()) view->SetEnabled(show);
}

FURROW_REGISTER(FixedRoadsideCamera, [](auto& t) {
    t.Field("distance", &FixedRoadsideCamera::distance);
    t.Field("height", &FixedRoadsideCamera::height);
    t.Field("sideOffset", &FixedRoadsideCamera::sideOffset);
});

}  // namespace furrow
