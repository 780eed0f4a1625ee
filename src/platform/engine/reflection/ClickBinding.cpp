/*
 * Resolves the stored names on each call, in the order target, type, component, so a failure names
 * the first link that is missing and the method is called only once all three are found.
 */
#include "platform/engine/reflection/ClickBinding.h"

#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/text/Expected.h"

namespace furrow {

Expected<> ClickBinding::Invoke() const {
    GameObject* object = target.get();
    if (!object) return Fail("the click target of " + component + "." + method + " is gone");
    const TypeInfo* type = TypeRegistry::Find(component);
    if (!type) return Fail("no component type named " + component);
    Component* c = TypeRegistry::FindComponent(*object, component);
    if (!c) return Fail(object->name() + " has no " + component);
    return type->Call(*c, method, argument);
}

}  // namespace furrow
