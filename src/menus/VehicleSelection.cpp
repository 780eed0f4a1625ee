/*
 * Moves a camera towards one car of a list, picked by an index that the buttons step and Update
 * brings back into range. Next and Back only change the index; the glide happens over the
 * following frames.
 */
#include "menus/VehicleSelection.h"

#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/scene/SceneManager.h"

namespace furrow {

void VehicleSelection::Update() {
    if (cars.empty()) return;
    const int count = int(cars.size());
    // Back from car 0 leaves -1, which becomes the last car; with three cars, Next from 2 leaves
    // 3, which becomes 0.
    if (i < 0) i = count - 1;
    if (i >= count) i = 0;
    GameObject* camera = cam.get();
    GameObject* car = cars[std::size_t(i)].get();
    if (camera == nullptr || car == nullptr) return;
    // Each frame covers a share of the distance left, so the glide slows as it nears the car: 0.02
    // s at speed 2.5 covers 5%. The clamp keeps a long frame from overshooting.
    Transform& view = camera->transform();
    view.SetPosition(
        Vector3::Lerp(view.position(), car->transform().position(), Mathf::Clamp01(time().deltaTime * speed)));
}

void VehicleSelection::Next() { ++i; }
void VehicleSelection::Back() { --i; }

void VehicleSelection::Select() { engine().scenes().LoadScene(engine().scenes().activeScene().buildIndex + 1); }

void VehicleSelection::PreviousLevel() {
    if (AudioSource* source = aud.get()) source->PlayOneShot(clp);
    engine().scenes().LoadScene(engine().scenes().activeScene().buildIndex - 1);
}

FURROW_REGISTER(VehicleSelection, [](auto& t) {
    t.Field("cam", &VehicleSelection::cam);
    t.Field("cars", &VehicleSelection::cars);
    t.Field("speed", &VehicleSelection::speed);
    t.Field("i", &VehicleSelection::i);
    t.Field("aud", &VehicleSelection::aud);
    t.Field("clp", &VehicleSelection::clp);
    t.Method("Next", &VehicleSelection::Next);
    t.Method("Back", &VehicleSelection::Back);
    t.Method("Select", &VehicleSelection::Select);
    t.Method("PreviousLevel", &VehicleSelection::PreviousLevel);
});

}  // namespace furrow
