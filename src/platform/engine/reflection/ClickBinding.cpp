#include "platform/engine/reflection/ClickBinding.h"

#include "platform/engine/reflection/TypeRegistry.h"

namespace furrow {

bool ClickBinding::Invoke(std::string& error) const {
    GameObject* object = target.get();
    if (!object) {
        error = "the click target of " + component + "." + method + " is gone";
        return false;
    }
    const TypeInfo* type = TypeRegistry::Find(component);
    if (!type) {
        error = "no component type named " + component;
        return false;
    }
    Component* c = TypeRegistry::FindComponent(*object, component);
    if (!c) {
        error = object->name() + " has no " + component;
        return false;
    }
    return type->Call(*c, method, argument, error);
}

} // namespace furrow
