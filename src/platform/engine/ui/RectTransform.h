#pragma once

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

// The 2D layout of a user-interface element inside its parent's rectangle (or
// the canvas): anchors as fractions of the parent (min and max corner), a
// pivot as a fraction of its own size, the pivot's offset from the anchors and
// the size added to the anchors' span. Y points up.
class RectTransform : public Component {
    FURROW_COMPONENT(RectTransform)
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // Its rectangle inside a parent rectangle of the same units.
    Rect RectIn(const Rect& parent) const;
    // Its rectangle in screen pixels (origin bottom left), through the
    // rectangles of its parents up to the nearest canvas, scaled as the canvas
    // scales.
    Rect ScreenRect(const Vector2& screenSize) const;
    bool ContainsScreenPoint(const Vector2& point, const Vector2& screenSize) const {
        return ScreenRect(screenSize).Contains(point);
    }

private:
    Rect CanvasRect(const Vector2& canvasSize) const;
};

}  // namespace furrow
