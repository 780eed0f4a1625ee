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

// A value a script reads or sets through a target, and how to name it:
//   FIELD                  a registered field of the target's component (as above)
//   transform.position     the object's world position; also localPosition,
//                          rotation, localRotation (Euler degrees) and localScale
//   animator.NAME          the bool parameter NAME of the target's animator, or
//                          of the first one on its object or below it
struct TargetValue {
    FieldValue value;
    std::string shown;  // "Type.field", "Name.transform.position"
};
Expected<TargetValue> ValueAt(const Target& target, std::string_view field);
Expected<Component*> ComponentWithMethod(const Target& target, std::string_view method);

}  // namespace furrow
