#pragma once

#include "platform/engine/reflection/EnumInfo.h"
#include "platform/engine/reflection/TypeInfo.h"

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

namespace furrow {

class Component;

// A registration recorded before main (FURROW_REGISTER, FURROW_REGISTER_ENUM)
// and run when the registry is first read: start-up then touches none of the
// code and data that describe the types, which a run that never reads a scene
// (the field benchmark) would otherwise keep resident.
class PendingRegistration {
public:
    using Run = void (*)(const PendingRegistration&);
    // Queues it behind those recorded before it: they run in that order.
    // Inline, so that queueing runs no code beside the start-up code itself.
    explicit PendingRegistration(Run run) : run_(run) {
        *end_ = this;
        end_ = &next_;
    }
    PendingRegistration(const PendingRegistration&) = delete;
    PendingRegistration& operator=(const PendingRegistration&) = delete;

    // Runs the queued registrations, oldest first (the registry's reads call it).
    static void RunQueued();

private:
    // Constant-initialised, so a registrar may queue itself before any
    // other initialiser has run.
    static inline PendingRegistration* first_ = nullptr;
    static inline PendingRegistration** end_ = &first_;

    Run run_;
    PendingRegistration* next_ = nullptr;
};

// Process-wide metadata of every registered component type and enum. Static
// registrars queue their registrations before main; the first read runs them
// and the tables never change afterwards (but for a module loaded later,
// whose registrations join at the next read), so every Engine reads the same
// immutable tables; no run state lives here.
class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view typeName);
    // The registered type of a live component (by its TypeName()).
    static const TypeInfo* Of(const Component& component);
    static std::unique_ptr<Component> Create(std::string_view typeName);
    // Every registered type, by name.
    static std::vector<const TypeInfo*> All();
    static const EnumInfo* FindEnum(std::type_index enumType);

    // The first component on `object` that is an instance of the registered
    // type `typeName` (or derives from it); null when there is none.
    static Component* FindComponent(const GameObject& object, std::string_view typeName);

    // Registration (a PendingRegistration's work); a second type or enum under
    // a name already taken is ignored with a line on stderr (there may be no
    // Engine log yet).
    static void Add(std::unique_ptr<TypeInfo> type);
    static void AddEnum(std::type_index enumType, EnumInfo names);
};

}  // namespace furrow
