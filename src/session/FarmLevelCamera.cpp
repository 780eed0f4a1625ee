/*
 * Keeps one farm camera per engine in a service slot, so other code can reach it without searching
 * the scene.
 */
#include "session/FarmLevelCamera.h"

#include "platform/engine/Engine.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"

namespace furrow {

namespace {
// A weak handle: a camera destroyed without unregistering reads as none.
struct RegisteredFarmCamera {
    Ref<Component> camera;
};
}  // namespace

FarmLevelCamera* FarmLevelCamera::Of(Engine& engine) {
    const RegisteredFarmCamera* slot = engine.FindService<RegisteredFarmCamera>();
    // The slot holds a plain Component, so it is cast back here; an empty slot gives null.
    return slot ? dynamic_cast<FarmLevelCamera*>(slot->camera.get()) : nullptr;
}

void FarmLevelCamera::Register(Component& camera) {
    Ref<Component>& slot = camera.engine().Service<RegisteredFarmCamera>().camera;
    // The first live camera keeps the slot; later ones are ignored.
    if (!slot && dynamic_cast<FarmLevelCamera*>(&camera) != nullptr) slot = &camera;
}

void FarmLevelCamera::Unregister(const Component& camera) {
    Ref<Component>& slot = camera.engine().Service<RegisteredFarmCamera>().camera;
    // A camera that never held the slot can't clear another's entry.
    if (slot.get() == &camera) slot = nullptr;
}

}  // namespace furrow
