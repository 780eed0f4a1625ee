#pragma once

#include "platform/engine/core/ObjectId.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace furrow {

class Component;
class Object;

// What the engine asks of reflection. Reflection describes the components the
// engine runs, so it builds on the engine; these two are declared here and
// defined in reflection/, which keeps the include graph one-way.

// Original id -> its copy, for everything one Instantiate copied.
using CloneMap = std::unordered_map<ObjectId, Object*>;

// After Instantiate copied a subtree: every reflected reference of the copies
// that pointed into the original subtree is pointed at the matching copy, so a
// copy refers to its own parts. References to anything outside stay as they are.
void RemapClonedReferences(const CloneMap& copies);

// A call of the registered method `name` of c, or nothing (and a log line)
// when its type has no such method.
std::function<void()> CallByName(Component& c, const std::string& name);

}  // namespace furrow
