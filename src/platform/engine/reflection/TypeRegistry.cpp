/*
 * Holds the process-wide tables of component types and enums and answers lookups in them. Reads go
 * through tables(), which first runs the queued registrations. Those call Add and AddEnum, which
 * write through storage() directly and so do not start the queue again from within.
 */
#include "platform/engine/reflection/TypeRegistry.h"

#include "platform/engine/objects/GameObject.h"

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

namespace furrow {

namespace {

struct Tables {
    // The transparent comparison lets a string_view be looked up without building a string, and
    // the sorted keys give All() its name order. Types sit behind unique_ptr, so pointers given
    // out stay valid as the table grows.
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types;
    std::unordered_map<std::type_index, EnumInfo> enums;
};

// Built on first use, so registrars in any translation unit may run first.
Tables& storage() {
    static Tables t;
    return t;
}

// What every read sees: the tables with each queued registration run.
const Tables& tables() {
    PendingRegistration::RunQueued();
    return storage();
}

}  // namespace

// Each is taken off the queue before it runs, so a registration that reads
// the registry does not run itself again.
void PendingRegistration::RunQueued() {
    while (PendingRegistration* p = first_) {
        first_ = p->next_;
        // Once the last entry is taken, the tail must point back at the head; otherwise the next
        // registrar would link itself behind an entry that has left the queue and would never run.
        // Doing this before the call lets a registration queued meanwhile be picked up by this
        // loop.
        if (!first_) end_ = &first_;
        p->run_(*p);
    }
}

const TypeInfo* TypeRegistry::Find(std::string_view typeName) {
    const auto& types = tables().types;
    auto it = types.find(typeName);
    return it == types.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Of(const Component& component) { return Find(component.TypeName()); }

std::unique_ptr<Component> TypeRegistry::Create(std::string_view typeName) {
    const TypeInfo* type = Find(typeName);
    return type ? type->Create() : nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : tables().types) all.push_back(type.get());
    return all;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index enumType) {
    const auto& enums = tables().enums;
    auto it = enums.find(enumType);
    return it == enums.end() ? nullptr : &it->second;
}

Component* TypeRegistry::FindComponent(const GameObject& object, std::string_view typeName) {
    const TypeInfo* type = Find(typeName);
    if (!type) return nullptr;
    for (const auto& c : object.components())
        if (c->alive() && type->IsInstance(*c)) return c.get();
    return nullptr;
}

void TypeRegistry::Add(std::unique_ptr<TypeInfo> type) {
    auto& types = storage().types;
    // Copied because the type is moved from in the next statement, while the name is still needed
    // as key and for the message.
    const std::string name = type->name();
    if (!types.try_emplace(name, std::move(type)).second)
        std::fprintf(stderr, "Component type %s is registered twice; the second registration is ignored\n",
                     name.c_str());
}

void TypeRegistry::AddEnum(std::type_index enumType, EnumInfo names) {
    if (!storage().enums.try_emplace(enumType, std::move(names)).second)
        std::fprintf(stderr, "An enum is registered twice; the second registration is ignored\n");
}

}  // namespace furrow
