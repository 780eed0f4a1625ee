#pragma once

#include "platform/engine/graphics/Matrix4x4.h"
#include "platform/engine/graphics/PrimitiveShape.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/FrameLighting.h"
#include "platform/render/ParticleField.h"
#include "platform/render/ParticleRenderer.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/SceneTarget.h"
#include "platform/render/ShaderProgram.h"

#include <array>
#include <vector>

namespace furrow {

class Camera;
class Engine;
class Log;
struct LampData;

// Draws the world through the current camera: every enabled mesh renderer on
// an active object as its shape, in linear light from the sun, the sky and
// the ground (and at night the nearest lamps), tone mapped, fading into the
// sky's horizon towards the quality tier's draw distance; gentle hills ring
// the ground, and the sky (gradient, sun disc, drifting clouds) fills what
// no shape covers. Opaque shapes go first, all of one shape (and level of
// detail) in a single instanced draw call, so a field of thousands of items
// costs a few calls; then their shadows flattened onto the ground (from the
// Medium tier up); then the sky; then see-through shapes from far to near;
// then the particles, one draw call a kind.
// Edges are smoothed by multisampling where the context offers it, else by
// a smoothing pass, as the tier asks.
// Contexts without instancing draw shape by shape with the same picture.
class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Needs a current OpenGL context; false with a log line when the shaders
    // do not build (the window then shows only its background and the UI).
    bool Open(bool coreProfile, const char* glslVersion, Log& log);
    void Draw(Engine& engine, int width, int height);
    // Of the last Draw.
    int drawCalls() const { return drawCalls_; }

private:
    struct GpuMesh {
        unsigned vertexArray = 0;  // 0 where the context has no vertex arrays
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        int indexCount = 0;
    };
    static constexpr std::size_t kShapes = 4;
    // Round shapes smaller on the screen are drawn with fewer triangles.
    enum Detail : std::size_t { Full, Medium, Coarse, kDetails };
    // Instances [first, first + count) of the frame's instance buffer, all one mesh.
    struct Batch {
        const GpuMesh* mesh;
        bool twoSided;  // planes are seen from both sides
        bool ground;    // and take the ground's noise
        std::size_t first;
        std::size_t count;
    };
    // What one frame looks through and by.
    struct View {
        const Camera* camera;
        RenderQuality quality;
        FrameLighting lighting;
        Vector3 eye, forward;
        Matrix4x4 viewProjection, flatten;
        float drawDistance, fogStart, shadowDistance, pixelsPerUnit, time;
    };
    // The frame's instances and the batches that draw them.
    struct DrawList {
        std::vector<float> instances;
        std::vector<Batch> solid, shadowCasters, blended;
        std::vector<GroundPatch> ground;  // the opaque planes, for the dust
    };

    // Works out the view, binds the target it is drawn into and clears it;
    // false when there is no 3D view to draw.
    bool BeginFrame(Engine& engine, int width, int height, View& view);
    DrawList Gather(Engine& engine, const View& view) const;
    void SetShapeUniforms(const View& view, const std::vector<LampData>& lamps);
    void DrawShadows(const View& view, const DrawList& list);
    void DrawSky(const View& view);
    void Bind(const GpuMesh& mesh) const;
    void DrawBatches(const std::vector<Batch>& batches, const std::vector<float>& instances);
    GpuMesh& MeshFor(PrimitiveShape shape, Detail detail) { return meshes_[std::size_t(shape)][detail]; }
    const GpuMesh& MeshFor(PrimitiveShape shape, Detail detail) const { return meshes_[std::size_t(shape)][detail]; }
    void Upload(GpuMesh& mesh, const struct PrimitiveMesh& data) const;

    // The shapes' program and where its uniforms are.
    struct ShapeProgram {
        ShaderProgram program;
        struct {
            int viewProjection, flatten, towardsSun, sun, skyAmbient, groundAmbient, cameraPosition, viewDirection,
                fogColor, fogStart, fogEnd, shadow, shadowStrength, ground, exposure, lampCount, lampPosition,
                lampColor, lampDirection;
        } uniforms{};
        bool Build(bool lamps, bool coreProfile, const char* glslVersion, Log& log);
    };

    std::array<std::array<GpuMesh, kDetails>, kShapes> meshes_{};
    GpuMesh hills_;
    // Without lamps, and with them (only while one is lit: it costs per pixel).
    std::array<ShapeProgram, 2> shapePrograms_;
    const ShapeProgram* shapes_ = nullptr;  // of this frame
    ShaderProgram sky_;
    SceneTarget target_;
    ParticleField particles_;
    ParticleRenderer particleRenderer_;
    unsigned skyBuffer_ = 0;
    unsigned skyArray_ = 0;
    unsigned instanceBuffer_ = 0;
    bool vertexArrays_ = false;
    bool instancing_ = false;
    int drawCalls_ = 0;
    bool warnedNoCamera_ = false;
    struct {
        int inverseViewProjection, cameraPosition, zenith, horizon, sun, towardsSun, clouds, cloudCover, sunDisc, time,
            exposure;
    } skyUniforms_{};
};

}  // namespace furrow
