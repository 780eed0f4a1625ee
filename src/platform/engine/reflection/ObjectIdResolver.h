#pragma once

#include "platform/engine/reflection/ReferenceResolver.h"

#include <cstdint>
#include <unordered_map>

namespace furrow {

// Resolves file ids against objects already built: a component reference
// picks the first live component that fits the slot (and has the named type,
// when the file names one).
class ObjectIdResolver final : public ReferenceResolver {
public:
    void Add(std::int64_t id, GameObject& object) { objects_[id] = &object; }
    GameObject* Find(std::int64_t id) const;

    Expected<Object*> Resolve(std::int64_t id, std::string_view component, const ValueType& slot) override;

private:
    std::unordered_map<std::int64_t, GameObject*> objects_;
};

}  // namespace furrow
