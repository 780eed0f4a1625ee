#include "platform/engine/ui/ModalPanel.h"

#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/ui/Canvas.h"

#include <algorithm>

namespace furrow {

namespace {

// Walks what a canvas draws, parents before children; a canvas inside a
// canvas draws in its own turn.
template <class Visit>
void WalkDrawn(GameObject& object, bool isCanvasRoot, Visit& visit) {
    if (!object.activeInHierarchy()) return;
    if (!isCanvasRoot && object.GetComponent<Canvas>()) return;
    visit(object);
    for (Transform* child : object.transform().children()) WalkDrawn(child->gameObject(), false, visit);
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder(Engine& engine) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : engine.FindObjectsOfType<Canvas>())
        if (canvas->enabled()) canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return canvases;
}

const ModalPanel* ModalPanel::Covering(const GameObject& element, Engine& engine) {
    // Any modal drawn after the element covers it: the modal's own children
    // are drawn after the modal, never before it.
    bool seen = false;
    const ModalPanel* covering = nullptr;
    auto visit = [&](GameObject& object) {
        if (&object == &element) seen = true;
        else if (const ModalPanel* modal = object.GetComponent<ModalPanel>(); seen && modal && modal->enabled())
            covering = modal;
    };
    for (Canvas* canvas : CanvasesInDrawOrder(engine)) WalkDrawn(canvas->gameObject(), true, visit);
    return covering;
}

FURROW_REGISTER(ModalPanel, [](auto&) {});

}  // namespace furrow
