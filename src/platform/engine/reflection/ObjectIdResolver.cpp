/*
 * Turns a file id into the object or component that a reference slot can hold, or into a failure
 * text that says what was missing.
 */
#include "platform/engine/reflection/ObjectIdResolver.h"

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/engine/reflection/ValueType.h"
#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

namespace furrow {

GameObject* ObjectIdResolver::Find(std::int64_t id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second;
}

Expected<Object*> ObjectIdResolver::Resolve(std::int64_t id, std::string_view component, const ValueType& slot) {
    GameObject* object = Find(id);
    if (!object || !object->alive()) return Fail("no object with id " + std::to_string(id));
    // An object slot is settled here, so a component name given with the id is not even looked up.
    if (slot.kind == ValueKind::ObjectRef) return object;
    const TypeInfo* named = component.empty() ? nullptr : TypeRegistry::Find(component);
    if (!component.empty() && !named) return Fail("unknown component type " + Quoted(component));
    // Both tests must pass: the slot's own type and, when the file names one, the named type.
    for (const auto& c : object->components())
        if (c->alive() && slot.refAccepts(*c) && (!named || named->IsInstance(*c))) return c.get();
    return Fail("object " + std::to_string(id) + " (" + object->name() + ") has no " +
                (component.empty() ? std::string(slot.refTarget) : std::string(component)) + " for a " + slot.name);
}

}  // namespace furrow
