#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/graphics/Matrix4x4.h"
#include "platform/engine/graphics/PrimitiveShape.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/models/GpuMesh.h"
#include "platform/render/models/ModelDrawList.h"

#include <array>
#include <vector>

namespace furrow {

class Engine;
class Log;

// Draws the world through the current camera: clears to its background
// colour (the sky), then every enabled mesh renderer on an active object as its
// shape and every model renderer as its model's meshes, lit by a low sun and the sky, fading into the background towards the
// quality level's draw distance. Opaque shapes go first, all of one mesh (a shape at
// a level of detail, or one mesh of a model) in a single instanced draw call, so a field of thousands of
// items costs a few calls; then their shadows flattened onto the ground (from the Medium level
// up); then see-through shapes from far to near. Contexts without instancing
// draw shape by shape with the same picture.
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
    // Draws every shape in every state once into one pixel, so that no frame
    // pays for their first use; the caller clears after it.
    void WarmUp();
    // Of the last Draw.
    int drawCalls() const { return drawCalls_; }

private:
    static constexpr std::size_t kShapes = 4;
    // Round shapes smaller on the screen are drawn with fewer triangles.
    enum Detail : std::size_t { Full, Medium, Coarse, kDetails };
    // Instances [first, first + count) of the frame's instance buffer, all one mesh.
    struct Batch {
        const GpuMesh* mesh;
        std::size_t first;
        std::size_t count;
    };

    // What the passes of a frame need from its view.
    struct PassView {
        Matrix4x4 viewProjection, flatten;
        Vector3 eye, forward;
        Color background;
        float fogStart, fogEnd, shadowDistance;
        bool shadows;
    };
    void Bind(const GpuMesh& mesh) const;
    // The opaque shapes, their shadows, then the see-through shapes.
    void DrawPasses(const PassView& view, const std::vector<Batch>& solid, const std::vector<Batch>& shadowCasters,
                    const std::vector<Batch>& blended, const std::vector<float>& instances);
    void DrawBatches(const std::vector<Batch>& batches, const std::vector<float>& instances);
    GpuMesh& MeshFor(PrimitiveShape shape, Detail detail) { return meshes_[std::size_t(shape)][detail]; }

    std::array<std::array<GpuMesh, kDetails>, kShapes> meshes_{};
    ModelDrawList models_;
    std::vector<ModelPiece> pieces_;  // of the frame, kept for its memory
    unsigned program_ = 0;
    unsigned instanceBuffer_ = 0;
    bool vertexArrays_ = false;
    bool instancing_ = false;
    int drawCalls_ = 0;
    bool warnedNoCamera_ = false;
    struct {
        int viewProjection, flatten, lightDirection, cameraPosition, viewDirection, fogColor, fogStart, fogEnd, shadow;
    } uniforms_{};
};

}  // namespace furrow
