/*
 * Joins a version string, a block of defines and a shader body for each stage, compiles both
 * stages and links them into one OpenGL program. Build picks the define blocks by profile, and
 * Compile puts the parts together and turns a failure into a message. The program id is stored
 * only after a good link, so a failed Build leaves the object as it was.
 */
#include "platform/render/ShaderProgram.h"

#include "platform/text/Expected.h"

#include <epoxy/gl.h>
#include <string>

namespace furrow {

namespace {

constexpr const char* kVertexDialectCore = "#define ATTRIBUTE in\n#define VARYING out\n";
constexpr const char* kVertexDialectLegacy = "#define ATTRIBUTE attribute\n#define VARYING varying\n";
constexpr const char* kFragmentDialectCore = "#define VARYING in\nout vec4 fragColor;\n#define FRAG_COLOR fragColor\n";
constexpr const char* kFragmentDialectLegacy = "#define VARYING varying\n#define FRAG_COLOR gl_FragColor\n";

Expected<GLuint> Compile(GLenum stage, const char* version, const char* dialect, const char* body, const char* what) {
    const GLuint shader = glCreateShader(stage);
    // The version string leads because GLSL takes a #version line only ahead of other code, and
    // the newline ends that line before the first #define.
    const char* parts[] = {version, "\n", dialect, body};
    glShaderSource(shader, 4, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char message[1024] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glDeleteShader(shader);
    return Fail(std::string("the ") + what + " shader did not compile: " + message);
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

Expected<> ShaderProgram::Build(const char* what, bool coreProfile, const char* glslVersion, const char* vertexBody,
                                const char* fragmentBody,
                                std::initializer_list<std::pair<unsigned, const char*>> attributes) {
    const Expected<GLuint> vertex = Compile(GL_VERTEX_SHADER, glslVersion,
                                            coreProfile ? kVertexDialectCore : kVertexDialectLegacy, vertexBody, what);
    if (!vertex) return Fail(vertex.error());
    const Expected<GLuint> fragment =
        Compile(GL_FRAGMENT_SHADER, glslVersion, coreProfile ? kFragmentDialectCore : kFragmentDialectLegacy,
                fragmentBody, what);
    if (!fragment) {
        glDeleteShader(*vertex);
        return Fail(fragment.error());
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, *vertex);
    glAttachShader(program, *fragment);
    // A bound location takes effect only at the next link, so this has to come before
    // glLinkProgram.
    for (const auto& [location, name] : attributes) glBindAttribLocation(program, location, name);
    glLinkProgram(program);
    // Still attached, the shaders are only marked for deletion here and go away with the program,
    // which covers the failed link below as well.
    glDeleteShader(*vertex);
    glDeleteShader(*fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char message[1024] = {};
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        glDeleteProgram(program);
        return Fail(std::string("the ") + what + " shader did not link: " + message);
    }
    program_ = program;
    return {};
}

// Gives -1 for a name the linked program does not use; OpenGL ignores a value set at location -1.
int ShaderProgram::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace furrow
