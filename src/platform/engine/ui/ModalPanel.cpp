#include "platform/engine/ui/ModalPanel.h"

#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/ui/Canvas.h"

#include <algorithm>

namespace furrow {

namespace {

bool IsModal(const GameObject& object) {
    const ModalPanel* modal = object.GetComponent<ModalPanel>();
    return modal && modal->enabled();
}

// Walks what a canvas draws, parents before children; a canvas inside a
// canvas draws in its own turn, and a modal panel after the rest of its
// canvas (`raised` gathers them).
template <class Visit>
void WalkDrawn(GameObject& object, bool isRoot, std::vector<GameObject*>& raised, Visit& visit) {
    if (!object.activeInHierarchy()) return;
    if (!isRoot && object.GetComponent<Canvas>()) return;
    if (!isRoot && IsModal(object)) {
        raised.push_back(&object);
        return;
    }
    visit(object);
    for (Transform* child : object.transform().children()) WalkDrawn(child->gameObject(), false, raised, visit);
}

template <class Visit>
void WalkCanvas(Canvas& canvas, Visit& visit) {
    std::vector<GameObject*> raised;
    WalkDrawn(canvas.gameObject(), true, raised, visit);
    for (std::size_t i = 0; i < raised.size(); ++i) {
        GameObject& modal = *raised[i];
        visit(modal);
        for (Transform* child : modal.transform().children()) WalkDrawn(child->gameObject(), false, raised, visit);
    }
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
        else if (seen && IsModal(object)) covering = object.GetComponent<ModalPanel>();
    };
    for (Canvas* canvas : CanvasesInDrawOrder(engine)) WalkCanvas(*canvas, visit);
    return covering;
}

FURROW_REGISTER(ModalPanel, [](auto&) {});

}  // namespace furrow
