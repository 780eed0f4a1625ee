#pragma once

#include "platform/engine/reflection/FieldValue.h"
#include "platform/scenario/TargetResolver.h"

#include <string>
#include <string_view>

namespace furrow {

// The registered fields and methods reached through a target.

// The field of the component, looked up through its registered type.
FieldValue FindField(Component& component, std::string_view field);

// The component of the target when it names one, else the first component of
// its object whose type registers `field` (or `method`); fails when there is none.
Expected<Component*> ComponentWithField(const Target& target, std::string_view field);
Expected<Component*> ComponentWithMethod(const Target& target, std::string_view method);

}  // namespace furrow
