#include "platform/render/SceneRenderer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace furrow {

namespace {

constexpr GLuint kPositionAttribute = 0;
constexpr GLuint kNormalAttribute = 1;

// Shared by the 3.3 core and 2.1 shader dialects through these few words.
constexpr const char* kVertexDialectCore = "#define ATTRIBUTE in\n#define VARYING out\n";
constexpr const char* kVertexDialectLegacy = "#define ATTRIBUTE attribute\n#define VARYING varying\n";
constexpr const char* kFragmentDialectCore = "#define VARYING in\nout vec4 fragColor;\n#define FRAG_COLOR fragColor\n";
constexpr const char* kFragmentDialectLegacy = "#define VARYING varying\n#define FRAG_COLOR gl_FragColor\n";

constexpr const char* kVertexShader = R"(
ATTRIBUTE vec3 aPosition;
ATTRIBUTE vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
VARYING vec3 vNormal;
VARYING vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* kFragmentShader = R"(
VARYING vec3 vNormal;
VARYING vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
void main() {
    vec3 n = normalize(vNormal);
    float sun = max(dot(n, uLightDirection), 0.0);
    vec3 sky = mix(vec3(0.33, 0.30, 0.27), vec3(0.52, 0.58, 0.68), 0.5 + 0.5 * n.y);
    vec3 lit = uColor.rgb * (sky + sun * vec3(0.78, 0.74, 0.64));
    float fog = clamp((distance(vWorld, uCameraPosition) - uFogStart) / (uFogEnd - uFogStart), 0.0, 1.0);
    FRAG_COLOR = vec4(mix(lit, uFogColor, fog), uColor.a);
}
)";

// Towards the sun: high in the sky, a little to the right and behind the usual view.
const Vector3 kTowardsSun = Vector3{0.35f, 0.85f, -0.4f}.normalized();

GLuint Compile(GLenum stage, const char* version, const char* dialect, const char* body, Log& log) {
    const GLuint shader = glCreateShader(stage);
    const char* parts[] = {version, "\n", dialect, body};
    glShaderSource(shader, 4, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char message[1024] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    log.Error(std::string("Window: scene shader did not compile: ") + message);
    glDeleteShader(shader);
    return 0;
}

GLuint Link(GLuint vertex, GLuint fragment, Log& log) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glBindAttribLocation(program, kPositionAttribute, "aPosition");
    glBindAttribLocation(program, kNormalAttribute, "aNormal");
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    char message[1024] = {};
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    log.Error(std::string("Window: scene shader did not link: ") + message);
    glDeleteProgram(program);
    return 0;
}

void SetAttributePointers() {
    glEnableVertexAttribArray(kPositionAttribute);
    glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kNormalAttribute);
    glVertexAttribPointer(kNormalAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
}

// Normals go through the cofactors of the model's 3x3 part: the inverse
// transpose up to its length, which keeps them at right angles to surfaces
// under uneven scales and still exists for a flat plane scaled to zero height.
// A mirroring scale turns them back outwards.
std::array<float, 9> NormalMatrix(const Matrix4x4& model) {
    const Vector3 x{model(0, 0), model(1, 0), model(2, 0)};
    const Vector3 y{model(0, 1), model(1, 1), model(2, 1)};
    const Vector3 z{model(0, 2), model(1, 2), model(2, 2)};
    const float side = Vector3::Dot(x, Vector3::Cross(y, z)) < 0 ? -1.0f : 1.0f;
    const Vector3 columns[3] = {Vector3::Cross(y, z) * side, Vector3::Cross(z, x) * side, Vector3::Cross(x, y) * side};
    std::array<float, 9> out{};
    for (std::size_t column = 0; column < 3; ++column) {
        out[column * 3 + 0] = columns[column].x;
        out[column * 3 + 1] = columns[column].y;
        out[column * 3 + 2] = columns[column].z;
    }
    return out;
}

struct DrawItem {
    const MeshRenderer* renderer;
    Matrix4x4 model;
    float distance;
};

} // namespace

SceneRenderer::~SceneRenderer() {
    for (GpuMesh& mesh : meshes_) {
        if (mesh.vertexArray) glDeleteVertexArrays(1, &mesh.vertexArray);
        if (mesh.vertexBuffer) glDeleteBuffers(1, &mesh.vertexBuffer);
        if (mesh.indexBuffer) glDeleteBuffers(1, &mesh.indexBuffer);
    }
    if (program_) glDeleteProgram(program_);
}

bool SceneRenderer::Open(bool coreProfile, const char* glslVersion, Log& log) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, glslVersion, coreProfile ? kVertexDialectCore : kVertexDialectLegacy,
                                  kVertexShader, log);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, glslVersion,
                                    coreProfile ? kFragmentDialectCore : kFragmentDialectLegacy, kFragmentShader, log);
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return false;
    }
    program_ = Link(vertex, fragment, log);
    if (!program_) return false;
    uniforms_ = {glGetUniformLocation(program_, "uModel"),          glGetUniformLocation(program_, "uViewProjection"),
                 glGetUniformLocation(program_, "uNormalMatrix"),   glGetUniformLocation(program_, "uColor"),
                 glGetUniformLocation(program_, "uLightDirection"), glGetUniformLocation(program_, "uCameraPosition"),
                 glGetUniformLocation(program_, "uFogColor"),       glGetUniformLocation(program_, "uFogStart"),
                 glGetUniformLocation(program_, "uFogEnd")};

    vertexArrays_ = coreProfile || epoxy_gl_version() >= 30 || epoxy_has_gl_extension("GL_ARB_vertex_array_object");
    for (PrimitiveShape shape : {PrimitiveShape::Box, PrimitiveShape::Sphere, PrimitiveShape::Cylinder, PrimitiveShape::Plane}) {
        const PrimitiveMesh data = PrimitiveMesh::Build(shape);
        GpuMesh& mesh = MeshFor(shape);
        if (vertexArrays_) {
            glGenVertexArrays(1, &mesh.vertexArray);
            glBindVertexArray(mesh.vertexArray);
        }
        glGenBuffers(1, &mesh.vertexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &mesh.indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint16_t)), data.indices.data(),
                     GL_STATIC_DRAW);
        mesh.indexCount = int(data.indices.size());
        if (vertexArrays_) SetAttributePointers();
    }
    if (vertexArrays_) glBindVertexArray(0);
    return true;
}

void SceneRenderer::Bind(const GpuMesh& mesh) const {
    if (vertexArrays_) {
        glBindVertexArray(mesh.vertexArray);
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    SetAttributePointers();
}

void SceneRenderer::Draw(Engine& engine, int width, int height) {
    glViewport(0, 0, width, height);
    const Camera* camera = Camera::Current(engine);
    const Color background = camera ? camera->backgroundColor() : Color{0.08f, 0.08f, 0.09f, 1};
    glClearColor(background.r, background.g, background.b, 1);
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera) {
        if (!warnedNoCamera_) engine.log().Info("Window: no camera is shown, only the UI is drawn");
        warnedNoCamera_ = true;
        return;
    }
    warnedNoCamera_ = false;
    if (!program_) return;

    const Vector3 eye = camera->transform().position();
    const Vector3 forward = camera->transform().forward();
    std::vector<DrawItem> opaque, seeThrough;
    for (const MeshRenderer* renderer : engine.FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->enabled() || renderer->color().a <= 0) continue;
        const Matrix4x4 model = LocalToWorldMatrix(renderer->transform());
        DrawItem item{renderer, model, Vector3::Dot(renderer->transform().position() - eye, forward)};
        (renderer->color().a < 1 ? seeThrough : opaque).push_back(item);
    }
    std::sort(seeThrough.begin(), seeThrough.end(), [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

    const float aspect = height > 0 ? float(width) / float(height) : 1;
    const Matrix4x4 viewProjection = camera->projectionMatrix(aspect) * camera->worldToCameraMatrix();
    glUseProgram(program_);
    glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, viewProjection.data());
    glUniform3f(uniforms_.lightDirection, kTowardsSun.x, kTowardsSun.y, kTowardsSun.z);
    glUniform3f(uniforms_.cameraPosition, eye.x, eye.y, eye.z);
    glUniform3f(uniforms_.fogColor, background.r, background.g, background.b);
    glUniform1f(uniforms_.fogStart, camera->farClipPlane() * 0.6f);
    glUniform1f(uniforms_.fogEnd, camera->farClipPlane());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);  // planes are seen from both sides

    const auto drawAll = [&](const std::vector<DrawItem>& items) {
        for (const DrawItem& item : items) {
            const std::array<float, 9> normalMatrix = NormalMatrix(item.model);
            const Color& c = item.renderer->color();
            glUniformMatrix4fv(uniforms_.model, 1, GL_FALSE, item.model.data());
            glUniformMatrix3fv(uniforms_.normalMatrix, 1, GL_FALSE, normalMatrix.data());
            glUniform4f(uniforms_.color, c.r, c.g, c.b, c.a);
            const GpuMesh& mesh = MeshFor(item.renderer->shape());
            Bind(mesh);
            glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
        }
    };
    glDisable(GL_BLEND);
    drawAll(opaque);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    drawAll(seeThrough);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    if (vertexArrays_) glBindVertexArray(0);
    glUseProgram(0);
}

} // namespace furrow
