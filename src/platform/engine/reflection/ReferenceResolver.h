#pragma once

#include "platform/text/ExpectedFwd.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace furrow {

class GameObject;
class Object;
struct ValueType;

// Maps the ids that a file uses for references ({"ref": 12} or
// {"ref": 12, "component": "Image"}) to live objects. A resolver that only
// checks (before anything is built) answers with a null target.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // `component` is empty when the file names none: the first component that
    // fits `slot` is meant. Fails with the reason when nothing fitting exists.
    virtual Expected<Object*> Resolve(std::int64_t id, std::string_view component, const ValueType& slot) = 0;
};

// The file id of a live object when writing references; nothing for objects
// outside what is being written (the reference is then written as null).
using ReferenceIds = std::function<std::optional<std::int64_t>(const GameObject&)>;

}  // namespace furrow
