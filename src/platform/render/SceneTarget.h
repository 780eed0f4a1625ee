#pragma once

#include "platform/render/ShaderProgram.h"

namespace furrow {

class Log;

// Where the 3D view is drawn before the UI goes over it: straight into the
// window, or into a multisampled framebuffer resolved into the window (MSAA),
// or, where the context offers no multisampling, into a texture that an
// edge-smoothing pass (FXAA) copies into the window.
class SceneTarget {
public:
    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Needs a current context; what it cannot set up is left out with a log line.
    void Open(bool coreProfile, const char* glslVersion, Log& log);
    // Binds the framebuffer the view is drawn into this frame: `samples` wanted
    // (0 or 1 for none), `smooth` for the fallback pass when none are offered.
    void Begin(int width, int height, int samples, bool smooth);
    // Into the window; draws one call for the smoothing pass (counted in `drawCalls`).
    void End(int& drawCalls);
    // What the last Begin drew with: samples (1 for none) and whether edges were smoothed.
    int samples() const { return usedSamples_; }
    bool smoothed() const { return usedSmoothing_; }

private:
    void Release();
    bool Resize(int width, int height, int samples, bool texture);

    bool framebuffers_ = false;
    int maxSamples_ = 0;
    ShaderProgram smoothing_;
    int texelUniform_ = -1;
    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0, texture_ = 0;
    unsigned quadBuffer_ = 0, quadArray_ = 0;
    bool vertexArrays_ = false;
    int width_ = 0, height_ = 0, allocatedSamples_ = 0;
    bool allocatedTexture_ = false;
    bool active_ = false;
    int usedSamples_ = 1;
    bool usedSmoothing_ = false;
};

}  // namespace furrow
