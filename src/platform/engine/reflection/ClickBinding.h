#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/reflection/MethodArgument.h"
#include "platform/text/ExpectedFwd.h"

#include <string>

namespace furrow {

// What a button calls when clicked: a method, by name, of the first component
// of a registered type on the target object, with an optional argument.
struct ClickBinding {
    Ref<GameObject> target;
    std::string component;
    std::string method;
    MethodArgument argument;

    // Fails when the target is gone, has no such component or the type has
    // no such method, and when the method itself fails.
    Expected<> Invoke() const;
};

}  // namespace furrow
