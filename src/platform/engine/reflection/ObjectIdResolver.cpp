#include "platform/engine/reflection/ObjectIdResolver.h"

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/engine/reflection/ValueType.h"
#include "platform/text/Quoted.h"

namespace furrow {

GameObject* ObjectIdResolver::Find(std::int64_t id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second;
}

bool ObjectIdResolver::Resolve(std::int64_t id, std::string_view component, const ValueType& slot, Object*& target,
                               std::string& error) {
    GameObject* object = Find(id);
    if (!object || !object->alive()) {
        error = "no object with id " + std::to_string(id);
        return false;
    }
    if (slot.kind == ValueKind::ObjectRef) {
        target = object;
        return true;
    }
    const TypeInfo* named = component.empty() ? nullptr : TypeRegistry::Find(component);
    if (!component.empty() && !named) {
        error = "unknown component type " + Quoted(component);
        return false;
    }
    for (const auto& c : object->components())
        if (c->alive() && slot.refAccepts(*c) && (!named || named->IsInstance(*c))) {
            target = c.get();
            return true;
        }
    error = "object " + std::to_string(id) + " (" + object->name() + ") has no " +
            (component.empty() ? std::string(slot.refTarget) : std::string(component)) + " for a " + slot.name;
    return false;
}

}  // namespace furrow
