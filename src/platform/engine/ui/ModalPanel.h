#pragma once

#include "platform/engine/objects/Component.h"

#include <vector>

namespace furrow {

class Canvas;
class Engine;
class GameObject;

// Marks a dialog or popup root as modal: while it is shown it is drawn over
// the rest of its canvas, and everything under it is dimmed and takes no tap,
// in the window and in scripted clicks alike. What is inside it, or on a
// canvas drawn later, still does.
class ModalPanel : public Component {
    FURROW_COMPONENT(ModalPanel)
public:
    // The topmost shown modal panel that covers `element`, or none. Canvases
    // are drawn by sorting order, each in hierarchy order with its modal
    // panels last, as the window does.
    static const ModalPanel* Covering(const GameObject& element, Engine& engine);
};

// The enabled canvases in the order they are drawn: lowest sorting order
// first, ties in the order they were found.
std::vector<Canvas*> CanvasesInDrawOrder(Engine& engine);

}  // namespace furrow
