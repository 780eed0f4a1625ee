/*
 * Checks that the models used in a scene load and that the nodes other components want to move
 * exist in them. Renderers are checked first, then the wheels, hinges, drivers and spinners,
 * inactive ones included. Each problem becomes one line of text that begins with the object's
 * path, and an empty list means none was found.
 */
#include "platform/models/ModelFaults.h"

#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/models/ModelHinge.h"
#include "platform/models/ModelLibrary.h"
#include "platform/models/ModelNodeDriver.h"
#include "platform/models/ModelRenderer.h"
#include "platform/models/ModelSpinner.h"
#include "platform/models/ModelWheels.h"

namespace furrow {

namespace {

// Walks up the parents, putting each name in front: a wheel under an axle under a cart gives
// cart/axle/wheel.
std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// Whether the renderer's model has `node`; a model that does not load is said once, by its renderer.
void NeedNode(ModelLibrary& library, const ModelRenderer* renderer, const std::string& node, const GameObject& mover,
              std::vector<std::string>& faults) {
    if (!renderer) {
        faults.push_back(PathOf(mover) + ": moves node " + node + " but has no model renderer to move it in");
        return;
    }
    const Model* model = library.Find(renderer->model());
    // A null model adds nothing here, because the renderer loop in ModelFaults reports the failed
    // load; otherwise each missing node would repeat it.
    if (model && model->FindNode(node) < 0)
        faults.push_back(PathOf(mover) + ": " + renderer->model() + " has no node " + node);
}

}  // namespace

std::vector<std::string> ModelFaults(Engine& engine) {
    ModelLibrary& library = engine.Service<ModelLibrary>();
    std::vector<std::string> faults;
    for (const ModelRenderer* renderer : engine.FindObjectsOfType<ModelRenderer>(/*includeInactive=*/true))
        if (!library.Find(renderer->model()))
            faults.push_back(PathOf(renderer->gameObject()) + ": " + renderer->model() + ": " +
                             library.Problem(renderer->model()));
    for (const ModelWheels* wheels : engine.FindObjectsOfType<ModelWheels>(/*includeInactive=*/true)) {
        const ModelRenderer* renderer = wheels->gameObject().GetComponent<ModelRenderer>();
        // Both lists go through the same check, taken by address so that neither is copied.
        for (const auto* names : {&wheels->spinNodes, &wheels->steerNodes})
            for (const std::string& node : *names) NeedNode(library, renderer, node, wheels->gameObject(), faults);
    }
    for (const ModelHinge* hinge : engine.FindObjectsOfType<ModelHinge>(/*includeInactive=*/true))
        for (const std::string& node : hinge->nodes)
            NeedNode(library, hinge->gameObject().GetComponent<ModelRenderer>(), node, hinge->gameObject(), faults);
    // A driver names its renderer in a field, which may sit on another object, while the other
    // movers use the one on their own object.
    for (const ModelNodeDriver* driver : engine.FindObjectsOfType<ModelNodeDriver>(/*includeInactive=*/true))
        NeedNode(library, driver->renderer.get(), driver->node, driver->gameObject(), faults);
    for (const ModelSpinner* spinner : engine.FindObjectsOfType<ModelSpinner>(/*includeInactive=*/true))
        NeedNode(library, spinner->gameObject().GetComponent<ModelRenderer>(), spinner->node, spinner->gameObject(),
                 faults);
    return faults;
}

}  // namespace furrow
