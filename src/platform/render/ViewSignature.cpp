/*
 * Hashes what a frame's 3D view depends on into one number, which the window loop compares with
 * the last one to decide whether to draw again. Screen size and quality go in first, then the
 * camera and time of day, then the enabled meshes and models. Each value is folded into the
 * running number, so order counts. A new property that changes the picture must be folded in here,
 * or a change to it alone can leave the old picture standing.
 */
#include "platform/render/ViewSignature.h"

#include "platform/engine/Engine.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/graphics/TimeOfDay.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/services/QualitySettings.h"
#include "platform/models/ModelRenderer.h"

#include <functional>
#include <string_view>

namespace furrow {

// Mixing in shifted copies of the running number makes the result depend on order as well as
// content. std::hash may differ from one run of the program to the next, so the number is no good
// for saving.
std::uint64_t Fold(std::uint64_t signature, const void* bytes, std::size_t size) {
    const std::uint64_t part = std::hash<std::string_view>()(std::string_view(static_cast<const char*>(bytes), size));
    return signature ^ (part + 0x9e3779b97f4a7c15ULL + (signature << 6) + (signature >> 2));
}

namespace {

// Hashes the raw bytes, so T must be a plain value: padding could make equal values differ, and a
// pointer would count by its address.
template <class T>
std::uint64_t FoldValue(std::uint64_t signature, const T& value) {
    return Fold(signature, &value, sizeof value);
}

std::uint64_t FoldPlace(std::uint64_t signature, const Transform& transform) {
    signature = FoldValue(signature, transform.position());
    signature = FoldValue(signature, transform.rotation());
    return FoldValue(signature, transform.lossyScale());
}

}  // namespace

std::uint64_t ViewSignature(Engine& engine, int width, int height) {
    std::uint64_t signature = FoldValue(FoldValue(std::uint64_t(0), width), height);
    signature = FoldValue(signature, engine.Service<QualitySettings>().GetQualityLevel());
    const Camera* camera = Camera::Current(engine);
    // With no camera only the size and quality count.
    if (!camera) return signature;
    signature = FoldPlace(signature, camera->transform());
    signature = FoldValue(signature, camera->backgroundColor());
    signature = FoldValue(signature, camera->fieldOfView());
    signature = FoldValue(signature, camera->farClipPlane());
    signature = FoldValue(signature, engine.Service<SceneLighting>().timeOfDay());
    for (const MeshRenderer* renderer : engine.FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->enabled()) continue;
        signature = FoldValue(signature, renderer->shape());
        signature = FoldValue(signature, renderer->color());
        signature = FoldPlace(signature, renderer->transform());
    }
    bool swaying = false;
    for (const ModelRenderer* renderer : engine.FindObjectsOfType<ModelRenderer>()) {
        if (!renderer->enabled()) continue;
        swaying = swaying || renderer->sway() != 0;
        // Folds the contents, not the object that holds them, whose own bytes FoldValue would
        // take.
        signature = Fold(signature, renderer->model().data(), renderer->model().size());
        signature = FoldValue(signature, renderer->color());
        signature = FoldPlace(signature, renderer->transform());
        for (const ModelRenderer::NodeTurn& turn : renderer->turns()) {
            signature = FoldValue(signature, turn.offset);
            signature = FoldValue(signature, turn.rotation);
        }
    }
    // Swaying models lean by the game time: a level in the wind keeps moving
    // while the game runs, and stands still while it is paused.
    if (swaying) signature = FoldValue(signature, engine.time().time);
    return signature;
}

}  // namespace furrow
