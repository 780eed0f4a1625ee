/*
 * Registers the label's properties with their setters, so a font size set through reflection
 * passes the same lower limit.
 */
#include "platform/engine/ui/Text.h"

#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void Text::Describe(TypeBuilder<Text>& type) {
    type.Property("text", &Text::text, &Text::SetText);
    type.Property("fontSize", &Text::fontSize, &Text::SetFontSize);
    type.Property("color", &Text::color, &Text::SetColor);
}

FURROW_REGISTER(Text, &Text::Describe);

}  // namespace furrow
