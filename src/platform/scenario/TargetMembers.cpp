#include "platform/scenario/TargetMembers.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/reflection/TypeRegistry.h"

namespace furrow {

namespace {

template <class Has>
Component* ComponentWhere(const Target& target, std::string_view member, const char* kind, Has&& has,
                          std::string& error) {
    if (target.component) {
        const TypeInfo* type = TypeRegistry::Of(*target.component);
        if (type && has(*type)) return target.component;
        error = std::string(target.component->TypeName()) + " has no " + kind + " " + std::string(member);
        return nullptr;
    }
    for (const auto& c : target.object->components()) {
        if (!c->alive()) continue;
        const TypeInfo* type = TypeRegistry::Of(*c);
        if (type && has(*type)) return c.get();
    }
    error = "no component of " + target.object->name() + " has a " + kind + " " + std::string(member);
    return nullptr;
}

} // namespace

FieldValue FindField(Component& component, std::string_view field) {
    const TypeInfo* type = TypeRegistry::Of(component);
    return type ? type->Field(component, field) : FieldValue();
}

Component* ComponentWithField(const Target& target, std::string_view field, std::string& error) {
    return ComponentWhere(
        target, field, "field", [&](const TypeInfo& type) { return type.FindField(field) != nullptr; }, error);
}

Component* ComponentWithMethod(const Target& target, std::string_view method, std::string& error) {
    return ComponentWhere(
        target, method, "method", [&](const TypeInfo& type) { return type.HasMethod(method); }, error);
}

} // namespace furrow
