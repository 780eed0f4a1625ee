/*
 * Both calls have empty bodies, so neither changes any state.
 */
#include "platform/engine/Physics.h"

namespace furrow {

void Physics::Step(float) {}
void Physics::OnTransformChanged(GameObject&) {}

} // namespace furrow
