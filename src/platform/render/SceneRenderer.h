#pragma once

#include "platform/engine/graphics/PrimitiveShape.h"

#include <array>

namespace furrow {

class Engine;
class Log;

// Draws the world through the current camera: clears to its background
// colour, then every enabled mesh renderer on an active object as its shape,
// lit by a low sun and the sky, fading into the background near the far plane.
// Opaque shapes first, then see-through ones from far to near.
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

private:
    struct GpuMesh {
        unsigned vertexArray = 0;  // 0 where the context has no vertex arrays
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        int indexCount = 0;
    };
    static constexpr std::size_t kShapes = 4;

    void Bind(const GpuMesh& mesh) const;
    GpuMesh& MeshFor(PrimitiveShape shape) { return meshes_[std::size_t(shape)]; }

    std::array<GpuMesh, kShapes> meshes_{};
    unsigned program_ = 0;
    bool vertexArrays_ = false;
    bool warnedNoCamera_ = false;
    struct {
        int model, viewProjection, normalMatrix, color, lightDirection, cameraPosition, fogColor, fogStart, fogEnd;
    } uniforms_{};
};

} // namespace furrow
