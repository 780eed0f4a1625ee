#include "platform/render/CanvasFit.h"

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>

namespace furrow {

namespace {

// An element's start and length along one axis as a function of the canvas's
// length C there: start = a C + b, length = c C + d. Anchors, pivots and offsets
// are all linear, so every rectangle of the hierarchy is.
struct Span {
    double a = 0, b = 0, c = 1, d = 0;
};

Span Child(const Span& parent, float anchorMin, float anchorMax, float pivot, float position, float sizeDelta) {
    const double spread = anchorMax - anchorMin;
    Span child;
    child.c = parent.c * spread;
    child.d = parent.d * spread + sizeDelta;
    // The pivot sits between the anchors plus the offset; the start is the
    // pivot's share of the length before it.
    const double pivotA = parent.a + parent.c * (anchorMin + spread * pivot);
    const double pivotB = parent.b + parent.d * (anchorMin + spread * pivot) + position;
    child.a = pivotA - child.c * pivot;
    child.b = pivotB - child.d * pivot;
    return child;
}

// The least C with k C + m >= 0; nothing when a larger canvas does not help.
void Require(double k, double m, double& least) {
    constexpr double kSlack = 1e-6;
    if (k > kSlack) least = std::max(least, -m / k);
}

void Visit(const GameObject& object, const Span& x, const Span& y, Vector2& least, bool isRoot) {
    if (!object.activeInHierarchy()) return;
    if (!isRoot && object.GetComponent<Canvas>()) return;  // drawn and fitted on its own
    Span ownX = x, ownY = y;
    const RectTransform* layout = object.GetComponent<RectTransform>();
    if (layout && !isRoot) {
        ownX = Child(x, layout->anchorMin.x, layout->anchorMax.x, layout->pivot.x, layout->anchoredPosition.x,
                     layout->sizeDelta.x);
        ownY = Child(y, layout->anchorMin.y, layout->anchorMax.y, layout->pivot.y, layout->anchoredPosition.y,
                     layout->sizeDelta.y);
        double needX = least.x, needY = least.y;
        // Its start at or after 0, its end at or before C.
        Require(ownX.a, ownX.b, needX);
        Require(1 - ownX.a - ownX.c, -ownX.b - ownX.d, needX);
        Require(ownY.a, ownY.b, needY);
        Require(1 - ownY.a - ownY.c, -ownY.b - ownY.d, needY);
        least = {float(needX), float(needY)};
    }
    for (const Transform* child : object.transform().children()) Visit(child->gameObject(), ownX, ownY, least, false);
}

}  // namespace

Vector2 CanvasSizeNeeded(const Canvas& canvas) {
    Vector2 least{1, 1};
    Visit(canvas.gameObject(), Span{}, Span{}, least, true);
    return least;
}

float FittedCanvasScale(const Canvas& canvas, const Vector2& screenSize, float uiScale) {
    const float wanted = canvas.ScaleFactor(screenSize) * uiScale;
    if (screenSize.x <= 0 || screenSize.y <= 0) return wanted;
    // Layouts are made for the reference size: much smaller, the corners'
    // elements run into each other (a minimap over a pedal) though each fits.
    constexpr float kLeastReferenceShare = 0.75f;
    const Vector2 needed = CanvasSizeNeeded(canvas);
    const Vector2 least = canvas.referenceResolution() * kLeastReferenceShare;
    return std::min({wanted, screenSize.x / std::max(needed.x, least.x), screenSize.y / std::max(needed.y, least.y)});
}

}  // namespace furrow
