#include "platform/render/SceneRenderer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/services/QualitySettings.h"
#include "platform/engine/time/Time.h"
#include "platform/render/HillRing.h"
#include "platform/render/LampSelection.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/SceneParts.h"
#include "platform/render/SceneShaders.h"
#include "platform/render/SkyDome.h"
#include "platform/text/Expected.h"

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

// Shadows fade out over the last part of their reach; fog starts at this
// share of the draw distance.
constexpr float kFogStartShare = 0.6f;
constexpr float kShadowFadeStartShare = 0.7f;
// Small shapes (crops, posts, a machine's small parts) throw their shadows
// over this share of the reach only: a field of plants costs the shadow pass
// most of its triangles, and their faint patches are lost in the distance.
constexpr float kSmallCasterRadius = 1.5f;
constexpr float kSmallShadowShare = 0.5f;

// Hills ring the largest ground plane from where its sides end, in a shade
// of its colour (grassy hills round a farm, dunes round the desert), and only
// ground this large gets them (not a showroom floor).
constexpr float kHillsFromGroundSide = 40;
constexpr float kHillShade = 0.9f;

// A built-in shape (or the hills, or the sky) in the vertex layout of models,
// painted white so that only its renderer's colour shows.
GpuMesh UploadShape(const PrimitiveMesh& shape, bool vertexArrays, bool twoSided = false) {
    std::vector<ModelVertex> vertices;
    vertices.reserve(shape.vertices.size());
    for (const MeshVertex& v : shape.vertices)
        vertices.push_back({{v.position[0], v.position[1], v.position[2]},
                            {v.normal[0], v.normal[1], v.normal[2]},
                            {255, 255, 255, 255}});
    GpuMesh mesh =
        GpuMesh::Upload(vertices, std::vector<std::uint32_t>(shape.indices.begin(), shape.indices.end()), vertexArrays);
    mesh.twoSided = twoSided;
    return mesh;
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

// The sky reaches this many degrees below the horizon, past which the ground
// and hills cover the view; any pixel still left there keeps the clear, the
// horizon's colour. A dome down to the nadir cost the software rasteriser a
// full-screen pass, every covered pixel tested, for no visible pixel.
constexpr float kSkyBelowHorizon = 12;

// A little over the ground, so shadows win the depth test against it.
constexpr float kShadowHeight = 0.02f;

// Round shapes go this many times around at each level of detail, and take
// the first level whose pixels across they reach: the rasteriser spends more
// on setting up slivers of triangles than on filling them, and these keep the
// outline within about a pixel of the true circle.
constexpr std::array<int, 3> kRoundSegments = {32, 16, 8};
constexpr std::array<float, 3> kDetailFromPixels = {104, 26, 0};

void SetColor(int location, const Color& c) { glUniform3f(location, c.r, c.g, c.b); }
void SetVector(int location, const Vector3& v) { glUniform3f(location, v.x, v.y, v.z); }

}  // namespace

SceneRenderer::~SceneRenderer() {
    for (auto& details : meshes_)
        for (GpuMesh& mesh : details) mesh.Release();
    hills_.Release();
    skyDome_.Release();
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

Expected<> SceneRenderer::ShapeProgram::Build(Variant variant, bool coreProfile, const char* glslVersion) {
    constexpr std::array<const char*, kVariants> names = {"scene",      "ground",      "shadow",         "lit scene",
                                                          "lit ground", "fine ground", "lit fine ground"};
    const bool lamps = variant == LitPlain || variant == LitGround || variant == LitFineGround;
    const bool fine = variant == FineGround || variant == LitFineGround;
    const bool ground = variant == Ground || variant == LitGround || fine;
    linearFog = variant == LitGround || variant == LitFineGround;
    const std::string vertex =
        variant == Shadow ? SceneShaders::ShadowVertex() : SceneShaders::ShapeVertex(lamps, ground);
    const std::string fragment =
        variant == Shadow ? SceneShaders::ShadowFragment() : SceneShaders::ShapeFragment(lamps, ground, fine);
    const Expected<> built = program.Build(names[variant], coreProfile, glslVersion, vertex.c_str(), fragment.c_str(),
                                           {{kPositionAttribute, "aPosition"},
                                            {kNormalAttribute, "aNormal"},
                                            {kModelAttribute + 0, "aModel0"},
                                            {kModelAttribute + 1, "aModel1"},
                                            {kModelAttribute + 2, "aModel2"},
                                            {kModelAttribute + 3, "aModel3"},
                                            {kColorAttribute, "aColor"},
                                            {kVertexColorAttribute, "aVertexColor"}});
    if (!built) return built;
    const ShaderProgram& s = program;
    uniforms = {s.Uniform("uViewProjection"), s.Uniform("uFlatten"),
                s.Uniform("uTowardsSun"),     s.Uniform("uSun"),
                s.Uniform("uSkyAmbient"),     s.Uniform("uGroundAmbient"),
                s.Uniform("uCameraPosition"), s.Uniform("uViewDirection"),
                s.Uniform("uFogColor"),       s.Uniform("uFogStart"),
                s.Uniform("uFogEnd"),         s.Uniform("uShadowStrength"),
                s.Uniform("uExposure"),       s.Uniform("uLampPosition"),
                s.Uniform("uLampColor"),      s.Uniform("uLampDirection")};
    return {};
}

Expected<> SceneRenderer::Open(bool coreProfile, const char* glslVersion, Log& log) {
    // Without the plain program there is no 3D view; without another, what it
    // draws falls back to the plain one (the lamps are left dark).
    if (const Expected<> plain = shapePrograms_[Plain].Build(Plain, coreProfile, glslVersion); !plain) return plain;
    for (Variant variant : {Ground, Shadow, LitPlain, LitGround, FineGround, LitFineGround})
        if (const Expected<> built = shapePrograms_[variant].Build(variant, coreProfile, glslVersion); !built)
            log.Error("Window: " + built.error());
    target_.Open(coreProfile, glslVersion, log);

    vertexArrays_ = coreProfile || epoxy_gl_version() >= 30 || epoxy_has_gl_extension("GL_ARB_vertex_array_object");
    instancing_ = epoxy_gl_version() >= 33 || (epoxy_has_gl_extension("GL_ARB_instanced_arrays") &&
                                               epoxy_has_gl_extension("GL_ARB_draw_instanced"));
    if (!instancing_) log.Info("Window: no instanced drawing, every shape is drawn on its own");
    if (instancing_) glGenBuffers(1, &instanceBuffer_);
    for (PrimitiveShape shape :
         {PrimitiveShape::Box, PrimitiveShape::Sphere, PrimitiveShape::Cylinder, PrimitiveShape::Plane})
        for (Detail detail : {Full, Medium, Coarse})
            // Planes are seen from both sides; the closed shapes show only their outsides.
            MeshFor(shape, detail) = UploadShape(PrimitiveMesh::Build(shape, kRoundSegments[detail]), vertexArrays_,
                                                 shape == PrimitiveShape::Plane);
    hills_ = UploadShape(HillRing::Build(24, 160), vertexArrays_);
    models_.Open(vertexArrays_);
    if (const Expected<> particles = particleRenderer_.Open(coreProfile, glslVersion, vertexArrays_); !particles)
        log.Info("Window: " + particles.error());

    // Without a sky the window still shows the background colour behind the shapes.
    if (const Expected<> sky = sky_.Build("sky", coreProfile, glslVersion, SceneShaders::SkyVertex().c_str(),
                                          SceneShaders::SkyFragment().c_str(), {{kPositionAttribute, "aPosition"}});
        !sky) {
        log.Error("Window: " + sky.error());
    } else {
        skyUniforms_ = {sky_.Uniform("uViewProjection"), sky_.Uniform("uZenith"),
                        sky_.Uniform("uHorizon"),        sky_.Uniform("uSun"),
                        sky_.Uniform("uTowardsSun"),     sky_.Uniform("uClouds"),
                        sky_.Uniform("uCloudCover"),     sky_.Uniform("uSunDisc"),
                        sky_.Uniform("uTime"),           sky_.Uniform("uExposure"),
                        sky_.Uniform("uFineDetail")};
        skyDome_ = UploadShape(SkyDome::Build(48, 14, kSkyBelowHorizon), vertexArrays_, true);
    }
    if (vertexArrays_) glBindVertexArray(0);
    return {};
}

void SceneRenderer::DrawBatches(const std::vector<Batch>& batches, const std::vector<float>& instances) {
    for (const Batch& batch : batches) {
        if (batch.count == 0) continue;
        const GpuMesh& mesh = *batch.mesh;
        mesh.Bind(vertexArrays_);
        if (mesh.twoSided) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
        const bool lit = !lamps_.empty();
        const bool fine = view_->quality.groundDetail >= 2;
        Use(shadowPass_ ? Shadow
            : batch.ground && view_->quality.groundDetail > 0
                ? (lit ? (fine ? LitFineGround : LitGround) : (fine ? FineGround : Ground))
            : lit ? LitPlain
                  : Plain);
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

bool SceneRenderer::BeginFrame(Engine& engine, int width, int height, View& view) {
    const Camera* camera = Camera::Current(engine);
    const bool drawn = camera && shapePrograms_[Plain].program.id();
    const Color background = camera ? camera->backgroundColor() : Color{0.08f, 0.08f, 0.09f, 1};
    Color clear = background;
    if (drawn) {
        view.quality = RenderQuality::ForLevel(engine.Service<QualitySettings>().GetQualityLevel());
        view.lighting = FrameLighting::For(engine.Service<SceneLighting>().timeOfDay(), background);
        // Without a sky the window shows the horizon's colour, where the fog ends.
        clear = ToDisplay(view.lighting.horizon, view.lighting.exposure);
        target_.Begin(width, height, view.quality.antiAliasingSamples, view.quality.smoothEdges);
    }
    glViewport(0, 0, width, height);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClearDepth(1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!camera) {
        if (!warnedNoCamera_) engine.log().Info("Window: no camera is shown, only the UI is drawn");
        warnedNoCamera_ = true;
        return false;
    }
    warnedNoCamera_ = false;
    if (!drawn) return false;

    view.drawDistance = camera->farClipPlane() * view.quality.drawDistanceShare;
    view.fogStart = view.drawDistance * kFogStartShare;
    view.shadowDistance = std::min(view.quality.shadowDistance, view.fogStart);
    view.eye = camera->transform().position();
    view.forward = camera->transform().forward();
    view.right = camera->transform().right();
    view.up = camera->transform().up();
    const float aspect = height > 0 ? float(width) / float(height) : 1;
    view.viewProjection = camera->projectionMatrix(aspect) * camera->worldToCameraMatrix();
    view.flatten = FlattenAlong(view.lighting.towardsSun, kShadowHeight);
    // How many pixels across a shape one unit wide is at one unit of depth.
    view.pixelsPerUnit = float(height) * 0.5f / std::tan(camera->fieldOfView() * Mathf::Deg2Rad * 0.5f);
    view.time = float(engine.time().unscaledTime);
    return true;
}

SceneRenderer::DrawList SceneRenderer::Gather(const std::vector<const MeshRenderer*>& renderers,
                                              const std::vector<ModelPiece>& pieces, const View& view) const {
    // Opaque shapes go in one batch a mesh, in the order they first come,
    // see-through ones one at a time from far to near. A shape out of view may
    // still throw its shadow into it: a sphere's shadow on the ground lies
    // within its flattened centre and radius stretched by the light's slant.
    // Each opaque mesh's instances are kept as [seen][seen with a shadow]
    // [only the shadow seen], so both passes draw one run of them.
    enum Group { Seen, SeenWithShadow, OnlyShadow };
    // One mesh's opaque instances, and the mesh its shadows are drawn with.
    struct MeshGroups {
        const GpuMesh* mesh;
        const GpuMesh* shadowMesh;
        bool ground;
        bool small;  // throws its shadow over the small shapes' reach
        std::array<std::vector<DrawItem>, 3> items;
    };
    std::vector<MeshGroups> opaque;
    std::array<std::unordered_map<const GpuMesh*, std::size_t>, 2> opaqueOf;  // large, small
    const ViewVolume volume(view.viewProjection);
    const bool shadows = view.shadowDistance > 0;
    const Vector3 towardsSun = view.lighting.towardsSun;
    std::vector<DrawItem> seeThrough;
    // Sorts one mesh instance into its group, or leaves it out when neither it
    // nor its shadow is in view.
    const auto consider = [&](const DrawItem& item, const GpuMesh& shadowMesh, const Vector3& centre, float radius,
                              bool flat) {
        if (item.depth - radius > view.drawDistance) return;
        const bool seen = volume.Touches(centre, radius);
        const bool opaqueShape = item.color.a >= 1;
        const bool small = radius < kSmallCasterRadius;
        const float reach = small ? view.shadowDistance * kSmallShadowShare : view.shadowDistance;
        const bool castsShadow = shadows && opaqueShape && !flat && item.depth - radius <= reach;
        const bool shadowSeen =
            castsShadow && volume.Touches(view.flatten.MultiplyPoint3x4(centre), radius / towardsSun.y);
        if (!seen && !shadowSeen) return;
        if (!opaqueShape) {
            seeThrough.push_back(item);
            return;
        }
        auto [at, added] = opaqueOf[small].try_emplace(item.mesh, opaque.size());
        // Flat shapes are ground and take its noise.
        if (added) opaque.push_back({item.mesh, &shadowMesh, flat, small, {}});
        opaque[at->second].items[!seen ? OnlyShadow : shadowSeen ? SeenWithShadow : Seen].push_back(item);
    };
    // The largest opaque plane is the ground the hills ring.
    float groundArea = 0;
    Vector3 groundCentre, groundScale;
    Color groundColor;
    DrawList list;
    for (const MeshRenderer* renderer : renderers) {
        if (renderer->color().a <= 0) continue;
        const Transform& transform = renderer->transform();
        const Vector3 centre = transform.position();
        const Vector3 scale = transform.lossyScale();
        const PrimitiveShape shape = renderer->shape();
        const bool plane = shape == PrimitiveShape::Plane;
        if (renderer->color().a >= 1 && plane) {
            list.ground.push_back(
                {centre, std::abs(scale.x) * 0.5f, std::abs(scale.z) * 0.5f, GroundPatch::IsBare(renderer->color())});
            if (std::abs(scale.x * scale.z) > groundArea) {
                groundArea = std::abs(scale.x * scale.z);
                groundCentre = centre;
                groundScale = scale;
                groundColor = renderer->color();
            }
        }
        const float radius = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        const float depth = Vector3::Dot(centre - view.eye, view.forward);
        if (depth - radius > view.drawDistance) continue;
        // A cylinder's outline is round only across its axis: a tall thin stalk
        // needs the segments of its width, not of its height. See-through
        // shapes are few and keep the full detail.
        const float roundWidth =
            shape == PrimitiveShape::Cylinder ? std::max(std::abs(scale.x), std::abs(scale.z)) : radius;
        const float pixels = depth > radius ? roundWidth * view.pixelsPerUnit / depth : kDetailFromPixels[Full];
        Detail detail = Full;
        while (renderer->color().a >= 1 && detail < Coarse && pixels < kDetailFromPixels[detail])
            detail = Detail(detail + 1);
        // A shadow is a faint flat patch: its outline holds up with half the segments.
        consider(
            {&MeshFor(shape, detail), KeepFrontFacesOutside(LocalToWorldMatrix(transform)), renderer->color(), depth},
            MeshFor(shape, std::min(Detail(detail + 1), Coarse)), centre, radius, plane);
    }
    for (const ModelPiece& piece : pieces)
        consider({piece.mesh, piece.model, piece.color, Vector3::Dot(piece.centre - view.eye, view.forward)},
                 *piece.mesh, piece.centre, piece.radius, false);
    std::sort(seeThrough.begin(), seeThrough.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });

    // The ground goes after everything standing on it, which then hides much
    // of it before its noise and lamps are worked out; its planes go from the
    // highest down, so a road hides the field under it the same way (seen
    // from above, a higher plane is the nearer one).
    std::stable_partition(opaque.begin(), opaque.end(), [](const MeshGroups& groups) { return !groups.ground; });
    for (MeshGroups& groups : opaque) {
        if (groups.ground)
            std::stable_sort(groups.items[Seen].begin(), groups.items[Seen].end(),
                             [](const DrawItem& a, const DrawItem& b) { return a.model(1, 3) > b.model(1, 3); });
        const std::size_t first = list.instances.size() / kInstanceFloats;
        const auto& items = groups.items;
        list.solid.push_back({groups.mesh, groups.ground, first, items[Seen].size() + items[SeenWithShadow].size()});
        (groups.small ? list.smallShadowCasters : list.shadowCasters)
            .push_back({groups.shadowMesh, false, first + items[Seen].size(),
                        items[SeenWithShadow].size() + items[OnlyShadow].size()});
        for (const auto& group : items)
            for (const DrawItem& item : group) AppendInstance(list.instances, item.model, item.color);
    }
    const float groundSide = std::min(std::abs(groundScale.x), std::abs(groundScale.z));
    if (groundSide >= kHillsFromGroundSide && view.quality.hills) {
        const float radius = groundSide * 0.5f;
        list.solid.push_back({&hills_, true, list.instances.size() / kInstanceFloats, 1});
        AppendInstance(list.instances,
                       Matrix4x4::TRS({groundCentre.x, groundCentre.y, groundCentre.z}, Quaternion::identity(),
                                      {radius, radius, radius}),
                       Color{groundColor.r * kHillShade, groundColor.g * kHillShade, groundColor.b * kHillShade, 1});
    }
    for (const DrawItem& item : seeThrough) {
        if (!list.blended.empty() && list.blended.back().mesh == item.mesh) ++list.blended.back().count;
        else list.blended.push_back({item.mesh, false, list.instances.size() / kInstanceFloats, 1});
        AppendInstance(list.instances, item.model, item.color);
    }
    return list;
}

void SceneRenderer::Use(Variant variant) {
    const ShapeProgram* wanted = &shapePrograms_[variant];
    if (!wanted->program.id()) wanted = &shapePrograms_[variant == Shadow ? Shadow : lamps_.empty() ? Plain : LitPlain];
    if (!wanted->program.id()) wanted = &shapePrograms_[Plain];
    if (wanted == current_) return;
    current_ = wanted;
    SetShapeUniforms(*wanted);
}
void SceneRenderer::SetShapeUniforms(const ShapeProgram& shapes) {
    const View& view = *view_;
    const FrameLighting& light = view.lighting;
    const auto& u = shapes.uniforms;
    glUseProgram(shapes.program.id());
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, view.viewProjection.data());
    const Matrix4x4 flatten = shadowPass_ ? view.flatten : Matrix4x4::identity();
    glUniformMatrix4fv(u.flatten, 1, GL_FALSE, flatten.data());
    SetVector(u.towardsSun, light.towardsSun);
    SetColor(u.sun, light.sun);
    SetColor(u.skyAmbient, light.skyAmbient);
    SetColor(u.groundAmbient, light.groundAmbient);
    SetVector(u.cameraPosition, view.eye);
    SetVector(u.viewDirection, view.forward);
    // Lamps on the ground tone map per pixel, after the fog; elsewhere the colours come mapped.
    SetColor(u.fogColor, shapes.linearFog ? light.horizon : ToDisplay(light.horizon, light.exposure));
    // Shadows fade out over the last part of their own reach.
    glUniform1f(u.fogStart, shadowPass_ ? shadowReach_ * kShadowFadeStartShare : view.fogStart);
    glUniform1f(u.fogEnd, shadowPass_ ? shadowReach_ : view.drawDistance);
    glUniform1f(u.shadowStrength, light.shadowStrength);
    glUniform1f(u.exposure, light.exposure);
    if (lamps_.empty()) return;
    // Every slot is set: the ones past the lamps lit stay dark.
    std::vector<float> positions(SceneShaders::kMaxLamps * 4, 0.0f), colors(SceneShaders::kMaxLamps * 4, 0.0f),
        directions(SceneShaders::kMaxLamps * 4, 0.0f);
    for (std::size_t i = 0; i < lamps_.size() && i < std::size_t(SceneShaders::kMaxLamps); ++i) {
        const LampData& lamp = lamps_[i];
        std::copy_n(std::array<float, 4>{lamp.position.x, lamp.position.y, lamp.position.z, lamp.range}.data(), 4,
                    positions.begin() + std::ptrdiff_t(i * 4));
        std::copy_n(std::array<float, 4>{lamp.light.r, lamp.light.g, lamp.light.b, 1}.data(), 4,
                    colors.begin() + std::ptrdiff_t(i * 4));
        std::copy_n(std::array<float, 4>{lamp.direction.x, lamp.direction.y, lamp.direction.z, lamp.coneCosine}.data(),
                    4, directions.begin() + std::ptrdiff_t(i * 4));
    }
    for (std::size_t i = lamps_.size(); i < std::size_t(SceneShaders::kMaxLamps); ++i)
        positions[i * 4 + 3] = 1;  // a reach of 1 m at the origin, no light
    glUniform4fv(u.lampPosition, SceneShaders::kMaxLamps, positions.data());
    glUniform4fv(u.lampColor, SceneShaders::kMaxLamps, colors.data());
    glUniform4fv(u.lampDirection, SceneShaders::kMaxLamps, directions.data());
}

void SceneRenderer::DrawShadows(const DrawList& list) {
    // Each ground pixel darkens once, however many shapes cover it. Culled
    // back faces leave each shape covering its shadow once: the faces
    // towards the sun, flattened, still face the camera above.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    shadowPass_ = true;
    current_ = nullptr;
    shadowReach_ = view_->shadowDistance;
    DrawBatches(list.shadowCasters, list.instances);
    current_ = nullptr;  // the small shapes' reach is set anew
    shadowReach_ = view_->shadowDistance * kSmallShadowShare;
    DrawBatches(list.smallShadowCasters, list.instances);
    shadowPass_ = false;
    current_ = nullptr;
    glDisable(GL_STENCIL_TEST);
}

void SceneRenderer::DrawSky(const View& view) {
    if (!sky_.id() || !view.quality.sky) return;
    const FrameLighting& light = view.lighting;
    glUseProgram(sky_.id());
    glUniformMatrix4fv(skyUniforms_.viewProjection, 1, GL_FALSE, view.viewProjection.data());
    SetColor(skyUniforms_.zenith, ToDisplay(light.zenith, light.exposure));
    SetColor(skyUniforms_.horizon, ToDisplay(light.horizon, light.exposure));
    SetColor(skyUniforms_.sun, ToDisplay(light.sun, light.exposure));
    SetVector(skyUniforms_.towardsSun, light.towardsSun);
    SetColor(skyUniforms_.clouds, ToDisplay(light.clouds, light.exposure));
    glUniform1f(skyUniforms_.cloudCover, view.quality.clouds ? light.cloudCover : 0);
    glUniform1f(skyUniforms_.sunDisc, light.sunDisc);
    glUniform1f(skyUniforms_.time, view.time);
    glUniform1f(skyUniforms_.exposure, light.exposure);
    glUniform1f(skyUniforms_.fineDetail, view.quality.groundDetail >= 2 ? 1 : 0);
    skyDome_.Bind(vertexArrays_);
    // Only where no shape wrote a depth nearer than the far plane.
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    glDrawElements(GL_TRIANGLES, skyDome_.indexCount, GL_UNSIGNED_INT, nullptr);
    glDepthFunc(GL_LESS);
    ++drawCalls_;
}

SceneRenderer::DrawList SceneRenderer::Prepare(Engine& engine, const SceneParts& parts, const View& view) {
    pieces_.clear();
    models_.Collect(engine, parts.models, pieces_);
    DrawList list = Gather(parts.renderers, pieces_, view);
    lamps_ = NearestLamps(parts.lamps, view.eye, std::min(view.quality.lamps, SceneShaders::kMaxLamps));
    if (!shapePrograms_[LitPlain].program.id()) lamps_.clear();
    return list;
}

void SceneRenderer::Draw(Engine& engine, int width, int height) {
    drawCalls_ = 0;
    View view{};
    if (!BeginFrame(engine, width, height, view)) return;
    const SceneParts parts = SceneParts::Of(engine);
    const DrawList list = Prepare(engine, parts, view);
    particles_.SetCapacity(view.quality.particlesPerKind);
    particles_.Update(engine, parts.emitters, list.ground, engine.time().deltaTime);
    DrawPasses(view, list, particles_);
    target_.End(drawCalls_);
}

void SceneRenderer::DrawPasses(const View& view, const DrawList& list, const ParticleField& particles) {
    view_ = &view;
    current_ = nullptr;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glFrontFace(GL_CW);  // the front faces of the left-handed world
    glCullFace(GL_BACK);
    if (instancing_) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.instances.size() * sizeof(float)), list.instances.data(),
                     GL_STREAM_DRAW);
    }
    glDisable(GL_BLEND);
    DrawBatches(list.solid, list.instances);
    // A software renderer shades only what has been flushed to it: its
    // rasterising threads then fill the opaque shapes while this thread
    // transforms the shadows, the sky, the particles and the UI.
    glFlush();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    if (view.shadowDistance > 0) DrawShadows(list);
    glDisable(GL_BLEND);
    DrawSky(view);
    glEnable(GL_BLEND);
    current_ = nullptr;  // the sky's program is in use
    DrawBatches(list.blended, list.instances);
    particleRenderer_.Draw({view.viewProjection, view.eye, view.forward, view.right, view.up, view.fogStart,
                            view.drawDistance, &view.lighting},
                           particles, drawCalls_);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    if (vertexArrays_) glBindVertexArray(0);
    glUseProgram(0);
    view_ = nullptr;
    current_ = nullptr;
}

// One instance of every shape at every detail and of the hills, through every
// program and pass, then the sky and a particle of each kind, into a single
// pixel of the tier's target: the software renderer builds its code for each
// shader and state at first use, which would otherwise cost the first frames
// tens of ms. Every program is warmed, whatever the tier draws with now, so
// that a change of tier or the first lamp at night does not stall either.
void SceneRenderer::WarmUp(Engine& engine, int width, int height) {
    if (!shapePrograms_[Plain].program.id()) return;
    View view{};
    view.quality = RenderQuality::ForLevel(engine.Service<QualitySettings>().GetQualityLevel());
    view.quality.sky = view.quality.clouds = true;
    view.lighting = FrameLighting::For(TimeOfDay::Noon, Color{0.5f, 0.6f, 0.8f, 1});
    view.forward = {0, 0, 1};
    view.right = {1, 0, 0};
    view.up = {0, 1, 0};
    view.viewProjection = view.flatten = Matrix4x4::identity();
    view.drawDistance = 2;
    view.fogStart = view.shadowDistance = 1;
    DrawList list;
    const auto add = [&list](std::vector<Batch>& batches, const GpuMesh& mesh, bool ground) {
        batches.push_back({&mesh, ground, list.instances.size() / kInstanceFloats, 1});
        AppendInstance(list.instances, Matrix4x4::identity(), Color{1, 1, 1, 0.5f});
    };
    for (std::size_t shape = 0; shape < kShapes; ++shape)
        for (Detail detail : {Full, Medium, Coarse}) {
            const GpuMesh& mesh = MeshFor(PrimitiveShape(shape), detail);
            add(list.solid, mesh, false);
            if (PrimitiveShape(shape) == PrimitiveShape::Plane) add(list.solid, mesh, true);
            add(list.shadowCasters, mesh, false);
            add(list.blended, mesh, false);
        }
    add(list.solid, hills_, true);
    ParticleField particles;
    for (std::size_t kind = 0; kind < kParticleKinds; ++kind) particles.Emit(ParticleKind(kind), {}, {}, 1);
    target_.Begin(width, height, view.quality.antiAliasingSamples, view.quality.smoothEdges);
    glViewport(0, 0, 1, 1);
    int drawCalls = 0;
    for (int groundDetail : {1, 2})
        for (bool lit : {false, true}) {
            view.quality.groundDetail = groundDetail;
            lamps_.clear();
            if (lit && shapePrograms_[LitPlain].program.id()) lamps_.push_back({{}, 1, Color::white(), {0, 0, 1}, -2});
            DrawPasses(view, list, particles);
        }
    lamps_.clear();
    target_.End(drawCalls);
    // Then the scene as it stands, drawn whole once (its particles left as
    // they are): its models' meshes go up to the GPU, and the rasteriser
    // sets up its memory for a frame at the window's size, here rather than
    // in the first frame.
    View scene{};
    if (BeginFrame(engine, width, height, scene)) {
        DrawPasses(scene, Prepare(engine, SceneParts::Of(engine), scene), particles_);
        target_.End(drawCalls);
        lamps_.clear();
    }
    glFinish();
    drawCalls_ = 0;
}

}  // namespace furrow
