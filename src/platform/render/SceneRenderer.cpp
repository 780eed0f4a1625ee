#include "platform/render/SceneRenderer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/services/QualitySettings.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector4.h"
#include "platform/render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <epoxy/gl.h>
#include <string>
#include <unordered_map>
#include <vector>

namespace furrow {

namespace {

// The model matrix's four columns, then the colour: one set an instance.
constexpr GLuint kModelAttribute = 2;
constexpr GLuint kColorAttribute = 6;
constexpr int kInstanceFloats = 20;

// Shared by the 3.3 core and 2.1 shader dialects through these few words.
constexpr const char* kVertexDialectCore = "#define ATTRIBUTE in\n#define VARYING out\n";
constexpr const char* kVertexDialectLegacy = "#define ATTRIBUTE attribute\n#define VARYING varying\n";
constexpr const char* kFragmentDialectCore = "#define VARYING in\nout vec4 fragColor;\n#define FRAG_COLOR fragColor\n";
constexpr const char* kFragmentDialectLegacy = "#define VARYING varying\n#define FRAG_COLOR gl_FragColor\n";

// The model and colour come as attributes: per instance when the context
// draws instances, otherwise as constant attribute values set per shape.
// Light and fog are worked out per vertex, which leaves the software
// rasteriser little to do per pixel: faces are flat or finely divided, and
// the fog follows the depth along the view, which is linear across a triangle
// (only its clamp waits for the pixel). Normals go through the cofactors of
// the model's 3x3 part: the inverse transpose up to its length, which keeps
// them at right angles to surfaces under uneven scales and still exists for a
// flat plane scaled to zero height.
constexpr const char* kVertexShader = R"(
ATTRIBUTE vec3 aPosition;
ATTRIBUTE vec3 aNormal;
ATTRIBUTE vec4 aModel0;
ATTRIBUTE vec4 aModel1;
ATTRIBUTE vec4 aModel2;
ATTRIBUTE vec4 aModel3;
ATTRIBUTE vec4 aColor;
ATTRIBUTE vec4 aVertexColor;
uniform mat4 uViewProjection;
uniform mat4 uFlatten;
uniform vec3 uLightDirection;
uniform vec3 uCameraPosition;
uniform vec3 uViewDirection;
uniform float uFogStart;
uniform float uFogEnd;
uniform float uShadow;
VARYING vec4 vColor;
VARYING float vFog;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = uFlatten * model * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vFog = (dot(world.xyz - uCameraPosition, uViewDirection) - uFogStart) / (uFogEnd - uFogStart);
    if (uShadow > 0.5) {
        vColor = vec4(0.05, 0.06, 0.04, 0.32);
        return;
    }
    vec3 x = aModel0.xyz, y = aModel1.xyz, z = aModel2.xyz;
    vec3 n = normalize(mat3(cross(y, z), cross(z, x), cross(x, y)) * aNormal);
    float sun = max(dot(n, uLightDirection), 0.0);
    vec3 sky = mix(vec3(0.33, 0.30, 0.27), vec3(0.52, 0.58, 0.68), 0.5 + 0.5 * n.y);
    vec4 paint = aColor * aVertexColor;
    vColor = vec4(paint.rgb * (sky + sun * vec3(0.78, 0.74, 0.64)), paint.a);
}
)";

// Lit shapes fade into the sky colour, shadows fade out (over their own range).
constexpr const char* kFragmentShader = R"(
VARYING vec4 vColor;
VARYING float vFog;
uniform vec3 uFogColor;
uniform float uShadow;
void main() {
    float fog = clamp(vFog, 0.0, 1.0);
    FRAG_COLOR = uShadow > 0.5 ? vec4(vColor.rgb, vColor.a * (1.0 - fog)) : vec4(mix(vColor.rgb, uFogColor, fog), vColor.a);
}
)";

// Towards the sun: high in the sky, a little to the right and behind the usual view.
const Vector3 kTowardsSun = Vector3{0.35f, 0.85f, -0.4f}.normalized();

// How far each quality level draws, as a share of the camera's far plane,
// and from which level objects cast shadows. Shadows reach the level's shadow
// distance (in metres along the view) or the start of the fog, whichever is
// nearer, fading out over the last part of it.
constexpr std::array<float, 6> kDrawDistanceShare = {0.35f, 0.5f, 0.7f, 0.85f, 1.0f, 1.0f};
constexpr int kShadowsFromLevel = 2;
constexpr std::array<float, 6> kShadowDistance = {0, 0, 40, 90, 140, 200};
constexpr float kFogStartShare = 0.6f;
constexpr float kShadowFadeStartShare = 0.7f;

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
    glBindAttribLocation(program, kModelAttribute + 0, "aModel0");
    glBindAttribLocation(program, kModelAttribute + 1, "aModel1");
    glBindAttribLocation(program, kModelAttribute + 2, "aModel2");
    glBindAttribLocation(program, kModelAttribute + 3, "aModel3");
    glBindAttribLocation(program, kColorAttribute, "aColor");
    glBindAttribLocation(program, kVertexColorAttribute, "aVertexColor");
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

// A built-in shape in the vertex layout of models, painted white so that only
// its renderer's colour shows.
GpuMesh UploadShape(const PrimitiveMesh& shape, bool vertexArrays) {
    std::vector<ModelVertex> vertices;
    vertices.reserve(shape.vertices.size());
    for (const MeshVertex& v : shape.vertices)
        vertices.push_back({{v.position[0], v.position[1], v.position[2]},
                            {v.normal[0], v.normal[1], v.normal[2]},
                            {255, 255, 255, 255}});
    return GpuMesh::Upload(vertices, std::vector<std::uint32_t>(shape.indices.begin(), shape.indices.end()),
                           vertexArrays);
}

// Points the instance attributes at `firstFloat` of the bound instance buffer,
// one set an instance.
void SetInstancePointers(std::size_t firstFloat) {
    constexpr GLsizei stride = kInstanceFloats * sizeof(float);
    for (GLuint i = 0; i < 5; ++i) {
        const GLuint attribute = kModelAttribute + i;
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>((firstFloat + i * 4) * sizeof(float)));
        glVertexAttribDivisor(attribute, 1);
    }
}

void DisableInstancePointers() {
    for (GLuint i = 0; i < 5; ++i) glDisableVertexAttribArray(kModelAttribute + i);
}

void AppendInstance(std::vector<float>& out, const Matrix4x4& model, const Color& color) {
    out.insert(out.end(), model.data(), model.data() + 16);
    out.insert(out.end(), {color.r, color.g, color.b, color.a});
}

// Flattens the world onto the ground plane at `height` along the light, for shadows.
Matrix4x4 FlattenAlong(const Vector3& towardsLight, float height) {
    Matrix4x4 m = Matrix4x4::identity();
    m(0, 1) = -towardsLight.x / towardsLight.y;
    m(0, 3) = towardsLight.x / towardsLight.y * height;
    m(1, 1) = 0;
    m(1, 3) = height;
    m(2, 1) = -towardsLight.z / towardsLight.y;
    m(2, 3) = towardsLight.z / towardsLight.y * height;
    return m;
}

// A mirroring scale would turn a shape's triangles to face inwards, and back-face
// culling would then drop its outside. Every built-in shape is symmetric about
// its own x = 0 plane, so mirroring it once more along its x axis gives the
// same surface with its winding as built.
Matrix4x4 KeepFrontFacesOutside(Matrix4x4 model) {
    const Vector3 x{model(0, 0), model(1, 0), model(2, 0)}, y{model(0, 1), model(1, 1), model(2, 1)},
        z{model(0, 2), model(1, 2), model(2, 2)};
    if (Vector3::Dot(x, Vector3::Cross(y, z)) < 0)
        for (int row = 0; row < 3; ++row) model(row, 0) = -model(row, 0);
    return model;
}

// The six planes bounding what the camera sees, for leaving out shapes that
// fall wholly outside before anything is sent to be drawn.
class ViewVolume {
public:
    explicit ViewVolume(const Matrix4x4& viewProjection) {
        const auto row = [&](int i) {
            return Vector4{viewProjection(i, 0), viewProjection(i, 1), viewProjection(i, 2), viewProjection(i, 3)};
        };
        const Vector4 w = row(3);
        std::size_t next = 0;
        for (int axis = 0; axis < 3; ++axis)
            for (float side : {1.0f, -1.0f}) {
                const Vector4 p = w + row(axis) * side;
                const float length = Vector3{p.x, p.y, p.z}.magnitude();
                planes_[next++] = length > 0 ? p / length : p;
            }
    }
    bool Touches(const Vector3& centre, float radius) const {
        for (const Vector4& p : planes_)
            if (p.x * centre.x + p.y * centre.y + p.z * centre.z + p.w < -radius) return false;
        return true;
    }

private:
    std::array<Vector4, 6> planes_{};
};

struct DrawItem {
    const GpuMesh* mesh;
    Matrix4x4 model;
    Color color;
    float depth;  // along the view
};

// A little over the ground, so shadows win the depth test against it.
constexpr float kShadowHeight = 0.02f;

// Round shapes go this many times around at each level of detail, and take
// the first level whose pixels across they reach: the rasteriser spends more
// on setting up slivers of triangles than on filling them, and these keep the
// outline within about a pixel of the true circle.
constexpr std::array<int, 3> kRoundSegments = {32, 16, 8};
constexpr std::array<float, 3> kDetailFromPixels = {104, 26, 0};

}  // namespace

SceneRenderer::~SceneRenderer() {
    for (auto& details : meshes_)
        for (GpuMesh& mesh : details) mesh.Release();
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    if (program_) glDeleteProgram(program_);
}

bool SceneRenderer::Open(bool coreProfile, const char* glslVersion, Log& log) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, glslVersion,
                                  coreProfile ? kVertexDialectCore : kVertexDialectLegacy, kVertexShader, log);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, glslVersion,
                                    coreProfile ? kFragmentDialectCore : kFragmentDialectLegacy, kFragmentShader, log);
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return false;
    }
    program_ = Link(vertex, fragment, log);
    if (!program_) return false;
    uniforms_ = {glGetUniformLocation(program_, "uViewProjection"), glGetUniformLocation(program_, "uFlatten"),
                 glGetUniformLocation(program_, "uLightDirection"), glGetUniformLocation(program_, "uCameraPosition"),
                 glGetUniformLocation(program_, "uViewDirection"),  glGetUniformLocation(program_, "uFogColor"),
                 glGetUniformLocation(program_, "uFogStart"),       glGetUniformLocation(program_, "uFogEnd"),
                 glGetUniformLocation(program_, "uShadow")};

    vertexArrays_ = coreProfile || epoxy_gl_version() >= 30 || epoxy_has_gl_extension("GL_ARB_vertex_array_object");
    instancing_ = epoxy_gl_version() >= 33 || (epoxy_has_gl_extension("GL_ARB_instanced_arrays") &&
                                               epoxy_has_gl_extension("GL_ARB_draw_instanced"));
    if (!instancing_) log.Info("Window: no instanced drawing, every shape is drawn on its own");
    if (instancing_) glGenBuffers(1, &instanceBuffer_);
    for (PrimitiveShape shape :
         {PrimitiveShape::Box, PrimitiveShape::Sphere, PrimitiveShape::Cylinder, PrimitiveShape::Plane})
        for (Detail detail : {Full, Medium, Coarse}) {
            GpuMesh& mesh = MeshFor(shape, detail);
            mesh = UploadShape(PrimitiveMesh::Build(shape, kRoundSegments[detail]), vertexArrays_);
            // Planes are seen from both sides; the closed shapes show only their outsides.
            mesh.twoSided = shape == PrimitiveShape::Plane;
        }
    models_.Open(vertexArrays_);
    return true;
}

void SceneRenderer::DrawBatches(const std::vector<Batch>& batches, const std::vector<float>& instances) {
    for (const Batch& batch : batches) {
        if (batch.count == 0) continue;
        const GpuMesh& mesh = *batch.mesh;
        mesh.Bind(vertexArrays_);
        if (mesh.twoSided) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
        if (instancing_) {
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
            SetInstancePointers(batch.first * kInstanceFloats);
            glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(batch.count));
            ++drawCalls_;
            continue;
        }
        DisableInstancePointers();
        for (std::size_t i = batch.first; i < batch.first + batch.count; ++i) {
            const float* set = instances.data() + i * kInstanceFloats;
            for (GLuint a = 0; a < 5; ++a) glVertexAttrib4fv(kModelAttribute + a, set + a * 4);
            glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
            ++drawCalls_;
        }
    }
}

void SceneRenderer::Draw(Engine& engine, int width, int height) {
    drawCalls_ = 0;
    glViewport(0, 0, width, height);
    const Camera* camera = Camera::Current(engine);
    const Color background = camera ? camera->backgroundColor() : Color{0.08f, 0.08f, 0.09f, 1};
    glClearColor(background.r, background.g, background.b, 1);
    glClearDepth(1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!camera) {
        if (!warnedNoCamera_) engine.log().Info("Window: no camera is shown, only the UI is drawn");
        warnedNoCamera_ = true;
        return;
    }
    warnedNoCamera_ = false;
    if (!program_) return;

    const int quality = engine.Service<QualitySettings>().GetQualityLevel();
    const float drawDistance = camera->farClipPlane() * kDrawDistanceShare[std::size_t(quality)];
    const bool shadows = quality >= kShadowsFromLevel;
    const float fogStart = drawDistance * kFogStartShare;
    const float shadowDistance = std::min(kShadowDistance[std::size_t(quality)], fogStart);
    const Vector3 eye = camera->transform().position();
    const Vector3 forward = camera->transform().forward();
    const float aspect = height > 0 ? float(width) / float(height) : 1;
    const Matrix4x4 viewProjection = camera->projectionMatrix(aspect) * camera->worldToCameraMatrix();
    const Matrix4x4 flatten = FlattenAlong(kTowardsSun, kShadowHeight);
    const ViewVolume view(viewProjection);

    // Opaque shapes go in one batch a shape, in the order of the shape list,
    // see-through ones one at a time from far to near. A shape out of view may
    // still throw its shadow into it: a sphere's shadow on the ground lies
    // within its flattened centre and radius stretched by the light's slant.
    // Each opaque shape's instances are kept as [seen][seen with a shadow]
    // [only the shadow seen], so both passes draw one run of them.
    enum Group { Seen, SeenWithShadow, OnlyShadow };
    // One mesh's opaque instances, and the mesh its shadows are drawn with.
    struct MeshGroups {
        const GpuMesh* mesh;
        const GpuMesh* shadowMesh;
        std::array<std::vector<DrawItem>, 3> items;
    };
    std::vector<MeshGroups> opaque;
    std::unordered_map<const GpuMesh*, std::size_t> opaqueOf;
    // How many pixels across a shape one unit wide is at one unit of depth.
    const float pixelsPerUnit = float(height) * 0.5f / std::tan(camera->fieldOfView() * Mathf::Deg2Rad * 0.5f);
    std::vector<DrawItem> seeThrough;
    // Sorts one mesh instance into its group, or leaves it out when neither it
    // nor its shadow is in view.
    const auto consider = [&](const DrawItem& item, const GpuMesh& shadowMesh, const Vector3& centre, float radius,
                              float alpha, bool flat) {
        if (item.depth - radius > drawDistance) return;
        const bool seen = view.Touches(centre, radius);
        const bool opaqueShape = alpha >= 1;
        const bool castsShadow = shadows && opaqueShape && !flat && item.depth - radius <= shadowDistance;
        const bool shadowSeen = castsShadow && view.Touches(flatten.MultiplyPoint3x4(centre), radius / kTowardsSun.y);
        if (!seen && !shadowSeen) return;
        if (!opaqueShape) {
            seeThrough.push_back(item);
            return;
        }
        auto [at, added] = opaqueOf.try_emplace(item.mesh, opaque.size());
        if (added) opaque.push_back({item.mesh, &shadowMesh, {}});
        opaque[at->second].items[!seen ? OnlyShadow : shadowSeen ? SeenWithShadow : Seen].push_back(item);
    };
    for (const MeshRenderer* renderer : engine.FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->enabled() || renderer->color().a <= 0) continue;
        const Transform& transform = renderer->transform();
        const Vector3 centre = transform.position();
        const Vector3 scale = transform.lossyScale();
        const float radius = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        const float depth = Vector3::Dot(centre - eye, forward);
        if (depth - radius > drawDistance) continue;
        // A cylinder's outline is round only across its axis: a tall thin stalk
        // needs the segments of its width, not of its height.
        const PrimitiveShape shape = renderer->shape();
        const float roundWidth =
            shape == PrimitiveShape::Cylinder ? std::max(std::abs(scale.x), std::abs(scale.z)) : radius;
        const float pixels = depth > radius ? roundWidth * pixelsPerUnit / depth : kDetailFromPixels[Full];
        Detail detail = Full;
        while (detail < Coarse && pixels < kDetailFromPixels[detail]) detail = Detail(detail + 1);
        // A shadow is a faint flat patch: its outline holds up with half the segments.
        consider({&MeshFor(shape, detail), KeepFrontFacesOutside(LocalToWorldMatrix(transform)), renderer->color(), depth},
                 MeshFor(shape, std::min(Detail(detail + 1), Coarse)), centre, radius, renderer->color().a,
                 shape == PrimitiveShape::Plane);
    }
    pieces_.clear();
    models_.Collect(engine, pieces_);
    for (const ModelPiece& piece : pieces_)
        consider({piece.mesh, piece.model, piece.color, Vector3::Dot(piece.centre - eye, forward)}, *piece.mesh,
                 piece.centre, piece.radius, piece.color.a, false);
    std::sort(seeThrough.begin(), seeThrough.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });

    std::vector<float> instances;
    std::vector<Batch> solid, shadowCasters, blended;
    for (const MeshGroups& groups : opaque) {
        const std::size_t first = instances.size() / kInstanceFloats;
        const auto& items = groups.items;
        solid.push_back({groups.mesh, first, items[Seen].size() + items[SeenWithShadow].size()});
        shadowCasters.push_back(
            {groups.shadowMesh, first + items[Seen].size(), items[SeenWithShadow].size() + items[OnlyShadow].size()});
        for (const auto& group : items)
            for (const DrawItem& item : group) AppendInstance(instances, item.model, item.color);
    }
    for (const DrawItem& item : seeThrough) {
        if (!blended.empty() && blended.back().mesh == item.mesh) ++blended.back().count;
        else blended.push_back({item.mesh, instances.size() / kInstanceFloats, 1});
        AppendInstance(instances, item.model, item.color);
    }

    DrawPasses({viewProjection, flatten, eye, forward, background, fogStart, drawDistance, shadowDistance, shadows},
               solid, shadowCasters, blended, instances);
}

void SceneRenderer::DrawPasses(const PassView& view, const std::vector<Batch>& solid,
                               const std::vector<Batch>& shadowCasters, const std::vector<Batch>& blended,
                               const std::vector<float>& instances) {
    const Matrix4x4 identity = Matrix4x4::identity();
    glUseProgram(program_);
    glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, view.viewProjection.data());
    glUniformMatrix4fv(uniforms_.flatten, 1, GL_FALSE, identity.data());
    glUniform3f(uniforms_.lightDirection, kTowardsSun.x, kTowardsSun.y, kTowardsSun.z);
    glUniform3f(uniforms_.cameraPosition, view.eye.x, view.eye.y, view.eye.z);
    glUniform3f(uniforms_.viewDirection, view.forward.x, view.forward.y, view.forward.z);
    glUniform3f(uniforms_.fogColor, view.background.r, view.background.g, view.background.b);
    glUniform1f(uniforms_.fogStart, view.fogStart);
    glUniform1f(uniforms_.fogEnd, view.fogEnd);
    glUniform1f(uniforms_.shadow, 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glFrontFace(GL_CW);  // the front faces of the left-handed world
    glCullFace(GL_BACK);

    if (instancing_) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(float)), instances.data(), GL_STREAM_DRAW);
    }
    glDisable(GL_BLEND);
    DrawBatches(solid, instances);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    if (view.shadows) {
        // Each ground pixel darkens once, however many shapes cover it. Culled
        // back faces leave each shape covering its shadow once: the faces
        // towards the sun, flattened, still face the camera above.
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, 0, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        glUniformMatrix4fv(uniforms_.flatten, 1, GL_FALSE, view.flatten.data());
        glUniform1f(uniforms_.shadow, 1);
        glUniform1f(uniforms_.fogStart, view.shadowDistance * kShadowFadeStartShare);
        glUniform1f(uniforms_.fogEnd, view.shadowDistance);
        DrawBatches(shadowCasters, instances);
        glUniformMatrix4fv(uniforms_.flatten, 1, GL_FALSE, identity.data());
        glUniform1f(uniforms_.shadow, 0);
        glUniform1f(uniforms_.fogStart, view.fogStart);
        glUniform1f(uniforms_.fogEnd, view.fogEnd);
        glDisable(GL_STENCIL_TEST);
    }
    DrawBatches(blended, instances);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    if (vertexArrays_) glBindVertexArray(0);
    glUseProgram(0);
}

// One instance of every shape at every detail, through every pass, into a
// single pixel: the software renderer builds its code for each shader and
// state at first use, which would otherwise cost the first frame 10-20 ms.
void SceneRenderer::WarmUp() {
    if (!program_) return;
    std::vector<Batch> batches;
    std::vector<float> instances;
    for (std::size_t shape = 0; shape < kShapes; ++shape)
        for (Detail detail : {Full, Medium, Coarse}) {
            batches.push_back({&MeshFor(PrimitiveShape(shape), detail), instances.size() / kInstanceFloats, 1});
            AppendInstance(instances, Matrix4x4::identity(), Color{1, 1, 1, 0.5f});
        }
    glViewport(0, 0, 1, 1);
    const Matrix4x4 identity = Matrix4x4::identity();
    DrawPasses({identity, identity, {}, {0, 0, 1}, {}, 1, 2, 1, true}, batches, batches, batches, instances);
}

}  // namespace furrow
