/*
 * Turns anchors, pivot, offset and size into a rectangle, first against a parent and then in
 * screen pixels. ScreenRect picks the canvas scale, CanvasRect climbs the parents in canvas units,
 * and RectIn does the arithmetic at each level on the way back down. Nothing is cached, so a
 * changed parent shows in the next call.
 */
#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/ui/Canvas.h"

namespace furrow {

namespace {
Vector2 Mix(const Vector2& a, const Vector2& b, const Vector2& t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
}  // namespace

// With the default anchors, pivot and size in a 200x100 parent at the origin, both corners fall on
// (100, 50) and the result is x 50, y 0, 100x100. With anchors 0 to 1 and a sizeDelta of (-20,
// -20) it is x 10, y 10, 180x80.
Rect RectTransform::RectIn(const Rect& parent) const {
    const Vector2 origin{parent.x, parent.y};
    const Vector2 minCorner = origin + Vector2{parent.width * anchorMin.x, parent.height * anchorMin.y};
    const Vector2 maxCorner = origin + Vector2{parent.width * anchorMax.x, parent.height * anchorMax.y};
    const Vector2 size = maxCorner - minCorner + sizeDelta;
    const Vector2 pivotAt = Mix(minCorner, maxCorner, pivot) + anchoredPosition;
    return {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
}

Rect RectTransform::CanvasRect(const Vector2& canvasSize) const {
    const Rect whole{0, 0, canvasSize.x, canvasSize.y};
    // A canvas fills the screen whatever its own layout says.
    if (gameObject().GetComponent<Canvas>()) return whole;
    // Just the direct parent is asked: without a RectTransform on it the climb ends and the whole
    // canvas stands in, even if an object further up has one.
    const GameObject* parent = gameObject().parent();
    const RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return RectIn(parentRect ? parentRect->CanvasRect(canvasSize) : whole);
}

Rect RectTransform::ScreenRect(const Vector2& screenSize) const {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor(screenSize) : 1.0f;
    // Layout runs in canvas units, so the screen is divided by the scale first and the result
    // multiplied back: at scale 2 a 1920 pixel width is laid out as 960 units.
    const Rect r = CanvasRect(screenSize / scale);
    return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

FURROW_REGISTER(RectTransform, [](auto& t) {
    t.Field("anchorMin", &RectTransform::anchorMin);
    t.Field("anchorMax", &RectTransform::anchorMax);
    t.Field("pivot", &RectTransform::pivot);
    t.Field("anchoredPosition", &RectTransform::anchoredPosition);
    t.Field("sizeDelta", &RectTransform::sizeDelta);
});

}  // namespace furrow
