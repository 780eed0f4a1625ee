#pragma once

#include "platform/text/ExpectedFwd.h"

#include <initializer_list>
#include <utility>

namespace furrow {

// One vertex and fragment shader pair linked into a program, written once for
// both the 3.3 core and the 2.1 dialect: ATTRIBUTE, VARYING and FRAG_COLOR
// stand for the words that differ.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Needs a current context; the compiler's or linker's message, naming
    // `what`, when it does not build. Attributes are bound to the locations given.
    Expected<> Build(const char* what, bool coreProfile, const char* glslVersion, const char* vertex,
                     const char* fragment, std::initializer_list<std::pair<unsigned, const char*>> attributes);
    unsigned id() const { return program_; }
    int Uniform(const char* name) const;

private:
    unsigned program_ = 0;
};

}  // namespace furrow
