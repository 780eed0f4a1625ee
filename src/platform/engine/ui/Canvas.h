#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

template <class T>
class TypeBuilder;

// The root of a screen layout. Its rectangles are laid out in canvas units on
// a reference resolution and scaled to the real screen, matching its width,
// its height or a blend of both (0 = width, 1 = height).
class Canvas : public Component {
    FURROW_COMPONENT(Canvas)
public:
    const Vector2& referenceResolution() const { return referenceResolution_; }
    // Sizes below one unit are ignored.
    void SetReferenceResolution(const Vector2& resolution);
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match);
    // Canvases with a higher order draw on top.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Screen pixels per canvas unit on a screen of that size.
    float ScaleFactor(const Vector2& screenSize) const;

    static void Describe(TypeBuilder<Canvas>& type);

private:
    Vector2 referenceResolution_{1920, 1080};
    float matchWidthOrHeight_ = 0.5f;
    int sortingOrder_ = 0;
};

}  // namespace furrow
