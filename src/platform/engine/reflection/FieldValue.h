#pragma once

#include "platform/engine/reflection/ReferenceResolver.h"
#include "platform/engine/reflection/ValueType.h"
#include "platform/text/ExpectedFwd.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace furrow {

class Engine;

// A view of one reflected value inside a live component: a whole field, or one
// element of a list field. Empty (false) when it names nothing, e.g. an index
// past the end of a list.
class FieldValue {
public:
    FieldValue() = default;
    FieldValue(const ValueType& type, void* address) : type_(&type), address_(address) {}
    // A property's value: a copy read through its getter when the view is
    // made, handed to `store` (its setter) after every write that succeeds.
    FieldValue(const ValueType& type, std::shared_ptr<void> copy, std::function<void(const void*)> store)
        : type_(&type), address_(copy.get()), copy_(std::move(copy)), store_(std::move(store)) {}
    // A read-only value: a copy read when the view is made; every write fails.
    static FieldValue ReadOnly(const ValueType& type, std::shared_ptr<void> copy) {
        FieldValue value(type, std::move(copy), nullptr);
        value.readOnly_ = true;
        return value;
    }
    bool readOnly() const { return readOnly_; }

    explicit operator bool() const { return type_ != nullptr && address_ != nullptr; }
    const ValueType* type() const { return type_; }
    bool isList() const { return type_ && type_->kind == ValueKind::List; }
    // Elements of a list; 0 for anything else.
    std::size_t size() const;
    FieldValue operator[](std::size_t index) const;

    // Typed access when the C++ type is known: nullptr on a mismatch.
    template <class V>
    V* As() const {
        return *this && type_->cppType == typeid(V) ? static_cast<V*>(address_) : nullptr;
    }

    // --- reading, as scenario expectations compare ------------------------------
    // "3", "2.5", "true", "Name" (enums), "1,2,3" (vectors, colours; rotations as
    // Euler degrees), the object's name for references ("null" when empty),
    // elements joined by ";" for lists.
    std::string ToText() const;
    // Ints, floats and enums (their integer value).
    std::optional<double> ToNumber() const;
    std::optional<bool> ToBool() const;
    // What a reference points at (an object or a component); null when empty
    // or not a reference.
    Object* Referenced() const;
    // The referenced object, or the object of the referenced component.
    GameObject* ReferencedObject() const;

    // --- writing -------------------------------------------------------------
    // From the scenario runner's text forms (those ToText gives; references by
    // object name or path, found in `engine`; "null" or "" clears them). Fails
    // with the reason, leaving the value as it was.
    Expected<> SetText(std::string_view text, Engine& engine) const;
    // From scene data. Fails with the reason; the value may be partly written.
    // Points a reference at `target` (null clears it); false when this is not a
    // reference or the target does not fit it.
    bool SetReference(Object* target) const;
    Expected<> SetJson(const nlohmann::json& value, ReferenceResolver& refs) const;
    nlohmann::json ToJson(const ReferenceIds& ids) const;

    // Checks scene data against a type without writing anything.
    static Expected<> CheckJson(const ValueType& type, const nlohmann::json& value, ReferenceResolver& refs);

private:
    // Hands a written copy back to its property's setter.
    Expected<> Stored(Expected<> written) const;

    const ValueType* type_ = nullptr;
    void* address_ = nullptr;
    std::shared_ptr<void> copy_;
    std::function<void(const void*)> store_;
    bool readOnly_ = false;
};

}  // namespace furrow
