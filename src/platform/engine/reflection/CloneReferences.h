#pragma once

#include "platform/engine/Engine.h"

namespace furrow {

// After Instantiate copied a subtree: every reflected reference of the copies
// that pointed into the original subtree is pointed at the matching copy, so a
// copy refers to its own parts. References to anything outside stay as they are.
void RemapClonedReferences(const CloneMap& copies);

} // namespace furrow
