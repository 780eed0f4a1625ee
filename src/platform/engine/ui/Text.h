/*
 * Holds a label's string, font size and colour behind getters and setters, which the reflection
 * description also uses.
 */
#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/objects/Component.h"

#include <string>

namespace furrow {

template <class T>
class TypeBuilder;

// A text label. Hidden with its object or by disabling the component.
class Text : public Component {
    FURROW_COMPONENT(Text)
public:
    // Refers to the label's own string, so copy it if the old text is needed after SetText.
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    // Sizes below 1 are stored as 1: both 0 and -5 become 1.
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    static void Describe(TypeBuilder<Text>& type);

private:
    std::string text_;
    int fontSize_ = 14;
    Color color_ = Color::black();
};

}  // namespace furrow
