#pragma once

#include "platform/engine/reflection/MethodArgument.h"

#include <functional>
#include <string>

namespace furrow {

class Component;

// A method that buttons, delayed calls by name, animation events and scripts
// may call: no argument, an int or a text.
class MethodInfo {
public:
    // Called only with a component of the declaring type and an argument of
    // the declared kind.
    using Call = std::function<void(Component&, const MethodArgument&)>;

    MethodInfo(std::string name, ArgumentKind argument, Call call)
        : name_(std::move(name)), argument_(argument), call_(std::move(call)) {}

    const std::string& name() const { return name_; }
    ArgumentKind argument() const { return argument_; }
    void Run(Component& component, const MethodArgument& argument) const { call_(component, argument); }

private:
    std::string name_;
    ArgumentKind argument_;
    Call call_;
};

}  // namespace furrow
