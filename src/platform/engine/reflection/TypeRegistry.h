#pragma once

#include "platform/engine/reflection/EnumInfo.h"
#include "platform/engine/reflection/TypeInfo.h"

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

namespace furrow {

class Component;

// Process-wide metadata of every registered component type and enum. It is
// filled by static registrars before main and never changes afterwards, so
// every Engine reads the same immutable tables; no run state lives here.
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

    // Registration; a second type or enum under a name already taken is
    // ignored with a line on stderr (there is no Engine log before main).
    static void Add(std::unique_ptr<TypeInfo> type);
    static void AddEnum(std::type_index enumType, EnumInfo names);
};

}  // namespace furrow
