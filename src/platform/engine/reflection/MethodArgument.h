#pragma once

#include <string>
#include <variant>

namespace furrow {

// The optional argument of a method called by name: none, an int or a text.
using MethodArgument = std::variant<std::monostate, int, std::string>;

enum class ArgumentKind { None, Int, String };

inline ArgumentKind KindOf(const MethodArgument& argument) { return ArgumentKind(argument.index()); }

}  // namespace furrow
