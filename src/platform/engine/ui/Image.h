#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/objects/Component.h"

#include <string>

namespace furrow {

template <class T>
class TypeBuilder;

// A picture on a canvas. The fill amount shows a part of it (progress bars,
// fuel gauges): 0 shows nothing, 1 all of it.
class Image : public Component {
    FURROW_COMPONENT(Image)
public:
    // Scene data may hold any number: what shows is within 0..1.
    float fillAmount() const { return Mathf::Clamp01(fillAmount_); }
    // Clamped to 0..1, so a bar that keeps filling stops at full.
    void SetFillAmount(float amount);
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    static void Describe(TypeBuilder<Image>& type);

private:
    float fillAmount_ = 1;
    std::string sprite_;
    Color color_ = Color::white();
};

}  // namespace furrow
