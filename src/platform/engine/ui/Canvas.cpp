#include "platform/engine/ui/Canvas.h"

#include "platform/engine/math/Mathf.h"
#include "platform/engine/reflection/TypeBuilder.h"

#include <cmath>

namespace furrow {

void Canvas::SetReferenceResolution(const Vector2& resolution) {
    if (resolution.x >= 1 && resolution.y >= 1) referenceResolution_ = resolution;
}

void Canvas::SetMatchWidthOrHeight(float match) {
    if (!std::isnan(match)) matchWidthOrHeight_ = Mathf::Clamp01(match);
}

float Canvas::ScaleFactor(const Vector2& screenSize) const {
    if (screenSize.x <= 0 || screenSize.y <= 0) return 1;
    // Blending in log space keeps the scale of a screen twice as wide and half
    // as high as the reference at exactly 1 for a half-and-half match.
    const float logWidth = std::log2(screenSize.x / referenceResolution_.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution_.y);
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight_);
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Property("referenceResolution", &Canvas::referenceResolution, &Canvas::SetReferenceResolution);
    type.Property("matchWidthOrHeight", &Canvas::matchWidthOrHeight, &Canvas::SetMatchWidthOrHeight);
    type.Property("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder);
}

FURROW_REGISTER(Canvas, &Canvas::Describe);

}  // namespace furrow
