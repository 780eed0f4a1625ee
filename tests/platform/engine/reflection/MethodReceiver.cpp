/*
 * Registers the methods of a test component under their names, and a derived type that adds none
 * of its own.
 */
#include "platform/engine/reflection/MethodReceiver.h"

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow::test {

FURROW_REGISTER(MethodReceiver, [](auto& t) {
    t.Method("Ping", &MethodReceiver::Ping);
    t.Method("Add", &MethodReceiver::Add);
    t.Method("Say", &MethodReceiver::Say);
    t.Method("Hide", &MethodReceiver::Hide);
});
FURROW_REGISTER_DERIVED(OtherReceiver, MethodReceiver, [](auto&) {});

}  // namespace furrow::test
