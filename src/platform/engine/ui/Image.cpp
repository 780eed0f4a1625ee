/*
 * Implements the clamped fill setter and registers the image's fill, sprite and colour as
 * properties.
 */
#include "platform/engine/ui/Image.h"

#include "platform/engine/math/Mathf.h"
#include "platform/engine/reflection/TypeBuilder.h"

#include <cmath>

namespace furrow {

void Image::SetFillAmount(float amount) {
    // NaN leaves the previous fill in place, while 1.4 is stored as 1.
    if (std::isnan(amount)) return;
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::Describe(TypeBuilder<Image>& type) {
    type.Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
    type.Property("sprite", &Image::sprite, &Image::SetSprite);
    type.Property("color", &Image::color, &Image::SetColor);
}

FURROW_REGISTER(Image, &Image::Describe);

}  // namespace furrow
