#pragma once

#include "platform/engine/reflection/FieldValue.h"

#include <functional>
#include <string>

namespace furrow {

class Component;

// A field that scene files and scripts may set, on one component type.
class FieldInfo {
public:
    // The value inside a component known to be of the owning type.
    using Access = std::function<FieldValue(Component&)>;
    using Owns = bool (*)(const Component&);

    FieldInfo(std::string name, const ValueType& type, Owns owns, Access access, bool readOnly = false,
              bool throughSetter = false)
        : name_(std::move(name)),
          type_(&type),
          owns_(owns),
          access_(std::move(access)),
          readOnly_(readOnly),
          throughSetter_(throughSetter) {}

    const std::string& name() const { return name_; }
    const ValueType& type() const { return *type_; }
    // State that scripts and tools read but no scene or script sets.
    bool readOnly() const { return readOnly_; }
    // A property: every write runs the class's setter.
    bool throughSetter() const { return throughSetter_; }
    // The field inside `component`; empty when the component is not of the
    // type that declares the field.
    FieldValue Of(Component& component) const { return owns_(component) ? access_(component) : FieldValue(); }

private:
    std::string name_;
    const ValueType* type_;
    Owns owns_;
    Access access_;
    bool readOnly_ = false;
    bool throughSetter_ = false;
};

}  // namespace furrow
