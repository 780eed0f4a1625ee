#pragma once

#include "platform/engine/graphics/Matrix4x4.h"
#include "platform/engine/graphics/PrimitiveShape.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/FrameLighting.h"
#include "platform/render/LampSelection.h"
#include "platform/render/ParticleField.h"
#include "platform/render/ParticleRenderer.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/SceneTarget.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/models/GpuMesh.h"
#include "platform/render/models/ModelDrawList.h"

#include <array>
#include <vector>

namespace furrow {

class Engine;
class Log;
class MeshRenderer;
struct SceneParts;

// Draws the world through the current camera: every enabled mesh renderer on
// an active object as its shape and every model renderer as its model's
// meshes (their vertex colours times the renderer's), in linear light from
// the sun, the sky and the ground (and at night the nearest lamps), tone
// mapped, fading into the sky's horizon towards the quality tier's draw
// distance; gentle hills ring the ground, and the sky (gradient, sun disc,
// drifting clouds) fills what no shape covers down to a little below the
// horizon. Opaque shapes go first, all of one mesh (a shape at a level of
// detail, or one mesh of a model) in a single instanced draw call, so a field
// of thousands of items costs a few calls, and the ground after what stands
// on it; then their shadows flattened onto the ground (from the Medium tier up);
// then the sky; then see-through shapes from far to near; then the
// particles, one draw call a kind.
// Edges are smoothed by multisampling where the context offers it, else by
// a smoothing pass, as the tier asks.
// Contexts without instancing draw shape by shape with the same picture.
class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Needs a current OpenGL context; fails when the plain shapes' shaders do
    // not build (the window then shows only its background and the UI). Parts
    // that can be done without (the sky, lamps, smoothing) log a line and are left out.
    Expected<> Open(bool coreProfile, const char* glslVersion, Log& log);
    void Draw(Engine& engine, int width, int height);
    // Draws every shape through every program and pass (with and without
    // lamps, the sky, each particle kind) once into one pixel of the target
    // the engine's quality tier draws into, set up at the window's size in
    // pixels, then the scene as it stands, so that no frame pays for their
    // first use; the caller clears after it.
    void WarmUp(Engine& engine, int width, int height);
    // Of the last Draw.
    int drawCalls() const { return drawCalls_; }
    // Whether the next frame differs from the last by the particles moving on.
    bool particlesLive() const { return particles_.Live(); }

private:
    static constexpr std::size_t kShapes = 4;
    // Round shapes smaller on the screen are drawn with fewer triangles.
    enum Detail : std::size_t { Full, Medium, Coarse, kDetails };
    // Instances [first, first + count) of the frame's instance buffer, all one mesh.
    struct Batch {
        const GpuMesh* mesh;
        bool ground;  // takes the ground's noise
        std::size_t first;
        std::size_t count;
    };
    // What one frame looks through and by.
    struct View {
        RenderQuality quality;
        FrameLighting lighting;
        Vector3 eye, forward, right, up;
        Matrix4x4 viewProjection, flatten;
        float drawDistance, fogStart, shadowDistance, pixelsPerUnit, time;
    };
    // The frame's instances and the batches that draw them.
    struct DrawList {
        std::vector<float> instances;
        std::vector<Batch> solid, shadowCasters, smallShadowCasters, blended;
        std::vector<GroundPatch> ground;  // the opaque planes, for the dust
    };

    // The shapes' programs, by what they draw; and where each one's uniforms are.
    enum Variant : std::size_t { Plain, Ground, Shadow, LitPlain, LitGround, FineGround, LitFineGround, kVariants };
    struct ShapeProgram {
        ShaderProgram program;
        struct {
            int viewProjection, flatten, towardsSun, sun, skyAmbient, groundAmbient, cameraPosition, viewDirection,
                fogColor, fogStart, fogEnd, shadowStrength, exposure, lampPosition, lampColor, lampDirection;
        } uniforms{};
        bool linearFog = false;  // the fog is mixed before the tone mapping
        Expected<> Build(Variant variant, bool coreProfile, const char* glslVersion);
    };

    // Works out the view, binds the target it is drawn into and clears it;
    // false when there is no 3D view to draw.
    bool BeginFrame(Engine& engine, int width, int height, View& view);
    DrawList Gather(const std::vector<const MeshRenderer*>& renderers, const std::vector<ModelPiece>& pieces,
                    const View& view) const;
    // The frame's pieces of models, its draw list and the lamps lighting it.
    DrawList Prepare(Engine& engine, const SceneParts& parts, const View& view);
    // The opaque shapes, their shadows, the sky, the see-through shapes and
    // the particles, lit by `lamps_`.
    void DrawPasses(const View& view, const DrawList& list, const ParticleField& particles);
    // Switches to the program for a batch, setting the frame's uniforms on it when it was not in use.
    void Use(Variant variant);
    void SetShapeUniforms(const ShapeProgram& shapes);
    void DrawShadows(const DrawList& list);
    void DrawSky(const View& view);
    void DrawBatches(const std::vector<Batch>& batches, const std::vector<float>& instances);
    GpuMesh& MeshFor(PrimitiveShape shape, Detail detail) { return meshes_[std::size_t(shape)][detail]; }
    const GpuMesh& MeshFor(PrimitiveShape shape, Detail detail) const { return meshes_[std::size_t(shape)][detail]; }

    std::array<std::array<GpuMesh, kDetails>, kShapes> meshes_{};
    GpuMesh hills_;
    GpuMesh skyDome_;
    ModelDrawList models_;
    std::vector<ModelPiece> pieces_;  // of the frame, kept for its memory
    std::array<ShapeProgram, kVariants> shapePrograms_;
    // This frame's, for the programs as they come into use.
    const View* view_ = nullptr;
    std::vector<LampData> lamps_;
    bool shadowPass_ = false;
    float shadowReach_ = 0;  // of the shadows being drawn
    const ShapeProgram* current_ = nullptr;
    ShaderProgram sky_;
    SceneTarget target_;
    ParticleField particles_;
    ParticleRenderer particleRenderer_;
    unsigned instanceBuffer_ = 0;
    bool vertexArrays_ = false;
    bool instancing_ = false;
    int drawCalls_ = 0;
    bool warnedNoCamera_ = false;
    struct {
        int viewProjection, zenith, horizon, sun, towardsSun, clouds, cloudCover, sunDisc, time, exposure, fineDetail;
    } skyUniforms_{};
};

}  // namespace furrow
