/*
 * Gives the scene an offscreen framebuffer to be drawn into and brings the finished picture to the
 * default framebuffer with its edges smoothed. Open finds out what the context offers and builds
 * the smoothing pass; then each frame calls Begin before drawing and End after it. Begin picks
 * multisampling, the smoothing pass or neither, and End follows that choice by resolving the
 * samples, drawing one triangle through the smoothing shader, or doing nothing. The attachments
 * are kept between frames and made anew only when size, sample count or kind changes.
 */
#include "platform/render/SceneTarget.h"

#include "platform/engine/core/Log.h"
#include "platform/text/Expected.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <string>

namespace furrow {

namespace {

// Build ties aCorner to this index and the vertex pointers use it, so both must agree.
constexpr GLuint kCornerAttribute = 0;

constexpr const char* kQuadVertex = R"(
ATTRIBUTE vec2 aCorner;
VARYING vec2 vUv;
void main() {
    vUv = aCorner * 0.5 + 0.5;
    gl_Position = vec4(aCorner, 0.0, 1.0);
}
)";

// A small FXAA: the luma of the four diagonal neighbours gives the edge's
// direction, and two pairs of taps along it blend the stair steps away; the
// wider pair is kept unless it reaches past the local contrast.
constexpr const char* kSmoothingFragment = R"(
VARYING vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;
#if __VERSION__ >= 130
#define TEXTURE texture
#else
#define TEXTURE texture2D
#endif
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec3 centre = TEXTURE(uScene, vUv).rgb;
    float nw = Luma(TEXTURE(uScene, vUv + vec2(-1.0, -1.0) * uTexel).rgb);
    float ne = Luma(TEXTURE(uScene, vUv + vec2(1.0, -1.0) * uTexel).rgb);
    float sw = Luma(TEXTURE(uScene, vUv + vec2(-1.0, 1.0) * uTexel).rgb);
    float se = Luma(TEXTURE(uScene, vUv + vec2(1.0, 1.0) * uTexel).rgb);
    float m = Luma(centre);
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.06, hi * 0.12)) {
        FRAG_COLOR = vec4(centre, 1.0);
        return;
    }
    vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 0.0078125);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), -8.0, 8.0) * uTexel;
    vec3 near = 0.5 * (TEXTURE(uScene, vUv - dir * 0.1667).rgb + TEXTURE(uScene, vUv + dir * 0.1667).rgb);
    vec3 far = near * 0.5 + 0.25 * (TEXTURE(uScene, vUv - dir * 0.5).rgb + TEXTURE(uScene, vUv + dir * 0.5).rgb);
    float l = Luma(far);
    FRAG_COLOR = vec4(l < lo || l > hi ? near : far, 1.0);
}
)";

}  // namespace

// Deletes GL objects, so the context must still be current. The triangle's buffer and array go
// here rather than in Release, which also runs at every reallocation while they stay in use.
SceneTarget::~SceneTarget() {
    Release();
    if (quadArray_) glDeleteVertexArrays(1, &quadArray_);
    if (quadBuffer_) glDeleteBuffers(1, &quadBuffer_);
}

// Zeroing the names makes a second call harmless and makes Resize's reuse test fail, so the next
// Resize allocates again.
void SceneTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (texture_) glDeleteTextures(1, &texture_);
    framebuffer_ = colour_ = depth_ = texture_ = 0;
    width_ = height_ = allocatedSamples_ = 0;
    allocatedTexture_ = false;
}

void SceneTarget::Open(bool coreProfile, const char* glslVersion, Log& log) {
    framebuffers_ = coreProfile || epoxy_gl_version() >= 30 || epoxy_has_gl_extension("GL_ARB_framebuffer_object");
    if (!framebuffers_) {
        log.Info("Window: no framebuffers, edges are not smoothed");
        return;
    }
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
    vertexArrays_ = coreProfile || epoxy_gl_version() >= 30 || epoxy_has_gl_extension("GL_ARB_vertex_array_object");
    // A failed build costs only the smoothing pass: framebuffers_ is already true, so Begin can
    // still multisample.
    if (const Expected<> built = smoothing_.Build("edge smoothing", coreProfile, glslVersion, kQuadVertex,
                                                  kSmoothingFragment, {{kCornerAttribute, "aCorner"}});
        !built) {
        log.Error("Window: " + built.error());
        return;
    }
    texelUniform_ = smoothing_.Uniform("uTexel");
    // One triangle covers the whole view: its long side runs through the corner (1, 1), and what
    // lies outside is clipped. The shader maps -1 to 0 and 3 to 2, so the visible part gets
    // coordinates from 0 to 1.
    const float corners[] = {-1, -1, 3, -1, -1, 3};
    if (vertexArrays_) {
        glGenVertexArrays(1, &quadArray_);
        glBindVertexArray(quadArray_);
    }
    glGenBuffers(1, &quadBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    // The vertex array remembers this pointer; without one, End sets it before each draw.
    if (vertexArrays_) {
        glEnableVertexAttribArray(kCornerAttribute);
        glVertexAttribPointer(kCornerAttribute, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glBindVertexArray(0);
    }
}

// Makes the attachments, or keeps those that already match. On failure everything is released and
// false comes back, so Begin can try another way. Either way a new allocation leaves framebuffer 0
// bound.
bool SceneTarget::Resize(int width, int height, int samples, bool texture) {
    if (framebuffer_ && width == width_ && height == height_ && samples == allocatedSamples_ &&
        texture == allocatedTexture_)
        return true;
    Release();
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (texture) {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter wants mipmaps, which this texture lacks. Linear filtering
        // also lets the shader's taps fall between texels, and clamping keeps taps at the border
        // from wrapping to the opposite side.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    } else {
        glGenRenderbuffers(1, &colour_);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    }
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // Depth must have as many samples as colour or the framebuffer is incomplete; the texture is
    // single-sampled, hence 0.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, texture ? 0 : samples, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Release();
        return false;
    }
    width_ = width;
    height_ = height;
    allocatedSamples_ = samples;
    allocatedTexture_ = texture;
    return true;
}

// Multisampling comes first, with the request capped: 8 samples where the context allows 4 gives
// 4. Below 2, or if that allocation fails, the smoothing pass is tried. If neither works, active_
// stays false, the binding is untouched and End does nothing.
void SceneTarget::Begin(int width, int height, int samples, bool smooth) {
    active_ = false;
    usedSamples_ = 1;
    usedSmoothing_ = false;
    if (!framebuffers_ || width <= 0 || height <= 0) return;
    const int offered = std::min(samples, maxSamples_);
    if (offered >= 2 && Resize(width, height, offered, false)) {
        usedSamples_ = offered;
    } else if (smooth && smoothing_.id() && Resize(width, height, 0, true)) {
        usedSmoothing_ = true;
    } else {
        return;
    }
    active_ = true;
    // Needed even after a fresh allocation, since Resize unbinds and its reuse path binds nothing.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void SceneTarget::End(int& drawCalls) {
    if (!active_) return;
    active_ = false;
    if (usedSamples_ > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Resolves the samples into the window at equal size; only colour is copied, so the
        // scene's depth does not reach the window.
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The triangle must replace every pixel whatever depth the window holds. Both states stay off
    // afterwards, so later drawing that needs them must enable them.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(smoothing_.id());
    glUniform2f(texelUniform_, 1.0f / float(width_), 1.0f / float(height_));
    // Nothing here sets uScene, and sampler uniforms start at unit 0, so the texture goes there.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (vertexArrays_) glBindVertexArray(quadArray_);
    else {
        glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
        glEnableVertexAttribArray(kCornerAttribute);
        glVertexAttribPointer(kCornerAttribute, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    }
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
    if (vertexArrays_) glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
}

}  // namespace furrow
