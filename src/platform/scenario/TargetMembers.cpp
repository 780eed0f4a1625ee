#include "platform/scenario/TargetMembers.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/reflection/TypeRegistry.h"

namespace furrow {

namespace {

template <class Has>
Expected<Component*> ComponentWhere(const Target& target, std::string_view member, const char* kind, Has&& has) {
    if (target.component) {
        const TypeInfo* type = TypeRegistry::Of(*target.component);
        if (type && has(*type)) return target.component;
        return Fail(std::string(target.component->TypeName()) + " has no " + kind + " " + std::string(member));
    }
    for (const auto& c : target.object->components()) {
        if (!c->alive()) continue;
        const TypeInfo* type = TypeRegistry::Of(*c);
        if (type && has(*type)) return c.get();
    }
    return Fail("no component of " + target.object->name() + " has a " + kind + " " + std::string(member));
}

}  // namespace

FieldValue FindField(Component& component, std::string_view field) {
    const TypeInfo* type = TypeRegistry::Of(component);
    return type ? type->Field(component, field) : FieldValue();
}

Expected<Component*> ComponentWithField(const Target& target, std::string_view field) {
    return ComponentWhere(target, field, "field",
                          [&](const TypeInfo& type) { return type.FindField(field) != nullptr; });
}

Expected<Component*> ComponentWithMethod(const Target& target, std::string_view method) {
    return ComponentWhere(target, method, "method", [&](const TypeInfo& type) { return type.HasMethod(method); });
}

}  // namespace furrow
