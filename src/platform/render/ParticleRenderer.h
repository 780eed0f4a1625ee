#pragma once

#include "platform/engine/graphics/Matrix4x4.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/FrameLighting.h"
#include "platform/render/ShaderProgram.h"

namespace furrow {

class ParticleField;

// Draws the live particles as round soft dots facing the camera, every kind
// in one instanced draw call, lit like the scene and fading into its fog.
class ParticleRenderer {
public:
    struct Frame {
        Matrix4x4 viewProjection;
        Vector3 eye, forward, right, up;
        float fogStart, fogEnd;
        const FrameLighting* lighting;
    };

    ParticleRenderer() = default;
    ~ParticleRenderer();
    ParticleRenderer(const ParticleRenderer&) = delete;
    ParticleRenderer& operator=(const ParticleRenderer&) = delete;

    // Needs a current context and instanced drawing; says why no particles can be drawn.
    Expected<> Open(bool coreProfile, const char* glslVersion, bool vertexArrays);
    // Adds its draw calls to `drawCalls`.
    void Draw(const Frame& frame, const ParticleField& field, int& drawCalls);

private:
    ShaderProgram program_;
    unsigned quadBuffer_ = 0, instanceBuffer_ = 0, array_ = 0;
    bool vertexArrays_ = false;
    struct {
        int viewProjection, right, up, light, glow, cameraPosition, viewDirection, fogStart, fogEnd, fogColor, exposure;
    } uniforms_{};
};

}  // namespace furrow
