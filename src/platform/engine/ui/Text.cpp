#include "platform/engine/ui/Text.h"

#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void Text::Describe(TypeBuilder<Text>& type) {
    type.Field("text", &Text::text_);
    type.Field("fontSize", &Text::fontSize_);
    type.Field("color", &Text::color_);
}

FURROW_REGISTER(Text, &Text::Describe);

}  // namespace furrow
