#pragma once

#include "platform/engine/reflection/FieldInfo.h"
#include "platform/engine/reflection/MethodInfo.h"
#include "platform/text/ExpectedFwd.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

class Component;

// Everything registered about one component type: its name (the class name),
// how to create one, its fields and its methods. A type may name a registered
// base type whose fields and methods it inherits.
class TypeInfo {
public:
    using Factory = std::unique_ptr<Component> (*)();
    using IsInstanceOf = bool (*)(const Component&);

    TypeInfo(std::string name, Factory factory, IsInstanceOf isInstance)
        : name_(std::move(name)), factory_(factory), isInstance_(isInstance) {}

    const std::string& name() const { return name_; }
    // A fresh component with its defaults; null for types that cannot be made
    // from data (no default constructor).
    std::unique_ptr<Component> Create() const { return factory_ ? factory_() : nullptr; }
    bool creatable() const { return factory_ != nullptr; }
    // The component is of this type or derives from it.
    bool IsInstance(const Component& component) const { return isInstance_(component); }
    // The registered base type, if any (and if it is registered).
    const TypeInfo* base() const;

    // Own fields first, then the base's.
    const FieldInfo* FindField(std::string_view name) const;
    // Base fields first, then own, in registration order.
    std::vector<const FieldInfo*> Fields() const;
    // The field of `component` named `name`; empty when there is none.
    FieldValue Field(Component& component, std::string_view name) const;

    bool HasMethod(std::string_view name) const;
    // Calls a method by name, choosing among overloads by the argument: an int
    // reaches a text method as its digits, a text reaches an int method when
    // it is a whole number. Fails when there is no such method, the argument
    // does not fit, or the method threw.
    Expected<> Call(Component& component, std::string_view method, const MethodArgument& argument) const;

    // --- registration (TypeBuilder) ------------------------------------------------
    void AddField(FieldInfo field) { fields_.push_back(std::move(field)); }
    void AddMethod(MethodInfo method) { methods_.push_back(std::move(method)); }
    void SetBase(std::string baseName) { baseName_ = std::move(baseName); }

private:
    const MethodInfo* PickMethod(std::string_view name, ArgumentKind given) const;

    std::string name_;
    Factory factory_;
    IsInstanceOf isInstance_;
    std::string baseName_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
};

}  // namespace furrow
