/*
 * Gathers the live particles of all kinds into one instance buffer and draws each kind that has
 * any as a run of camera-facing quads. Open has to succeed before Draw does anything; it builds
 * the program and the buffers, while Draw refills the instances and sets the attribute pointers
 * anew each time. The kinds share everything but their run in the buffer and the glow uniform.
 * Both, and the destructor, need the context current.
 */
#include "platform/render/ParticleRenderer.h"

#include "platform/render/ParticleField.h"
#include "platform/render/SceneShaders.h"
#include "platform/render/models/GpuMesh.h"
#include "platform/text/Expected.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <string>
#include <vector>

namespace furrow {

namespace {

// These slots are bound to the shader's names in Open and used again in Draw, so both follow a
// change here.
constexpr GLuint kCornerAttribute = 0;
constexpr GLuint kCentreAttribute = 1;  // xyz and size
constexpr GLuint kTintAttribute = 2;
// Centre xyz, size, then tint rgba: the order Draw writes and its two attribute pointers rely on.
constexpr int kInstanceFloats = 8;

// Corners run from -1 to 1, hence the half: size 0.6 spans 0.3 m either side of the centre. The
// authored colour is squared to bring it roughly to linear light before lighting, and a glowing
// kind swaps the scene's light for a fixed 1.8. Fog grows with depth along the view: from 50 to
// 150, a point at 100 gets 0.5.
constexpr const char* kVertex = R"(
ATTRIBUTE vec2 aCorner;
ATTRIBUTE vec4 aCentre;
ATTRIBUTE vec4 aTint;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uLight;
uniform float uGlow;
uniform vec3 uCameraPosition;
uniform vec3 uViewDirection;
uniform float uFogStart;
uniform float uFogEnd;
VARYING vec2 vCorner;
VARYING vec4 vColor;
VARYING float vFog;
void main() {
    vec3 world = aCentre.xyz + (uRight * aCorner.x + uUp * aCorner.y) * (0.5 * aCentre.w);
    gl_Position = uViewProjection * vec4(world, 1.0);
    vCorner = aCorner;
    vColor = vec4(ToDisplay(aTint.rgb * aTint.rgb * mix(uLight, vec3(1.8), uGlow)), aTint.a);
    vFog = (dot(world - uCameraPosition, uViewDirection) - uFogStart) / (uFogEnd - uFogStart);
}
)";

// `r` is the squared distance from the centre, so the quad's corners (r = 2) are cut away and the
// edge fades to nothing; halfway out, r = 0.25 leaves three quarters of the alpha.
constexpr const char* kFragment = R"(
VARYING vec2 vCorner;
VARYING vec4 vColor;
VARYING float vFog;
uniform vec3 uFogColor;
void main() {
    float r = dot(vCorner, vCorner);
    if (r > 1.0) discard;
    vec3 c = mix(vColor.rgb, uFogColor, clamp(vFog, 0.0, 1.0));
    FRAG_COLOR = vec4(c, vColor.a * (1.0 - r));
}
)";

}  // namespace

ParticleRenderer::~ParticleRenderer() {
    if (array_) glDeleteVertexArrays(1, &array_);
    if (quadBuffer_) glDeleteBuffers(1, &quadBuffer_);
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

Expected<> ParticleRenderer::Open(bool coreProfile, const char* glslVersion, bool vertexArrays) {
    // Instancing is core from desktop GL 3.3; older contexts need both extensions, one for the
    // divisor and one for the draw call.
    const bool instancing = epoxy_gl_version() >= 33 || (epoxy_has_gl_extension("GL_ARB_instanced_arrays") &&
                                                         epoxy_has_gl_extension("GL_ARB_draw_instanced"));
    if (!instancing) return Fail("no instanced drawing, no particles are drawn");
    const std::string vertex = SceneShaders::Common() + kVertex;
    const Expected<> built =
        program_.Build("particle", coreProfile, glslVersion, vertex.c_str(), kFragment,
                       {{kCornerAttribute, "aCorner"}, {kCentreAttribute, "aCentre"}, {kTintAttribute, "aTint"}});
    if (!built) return built;
    const ShaderProgram& p = program_;
    uniforms_ = {p.Uniform("uViewProjection"), p.Uniform("uRight"),    p.Uniform("uUp"),
                 p.Uniform("uLight"),          p.Uniform("uGlow"),     p.Uniform("uCameraPosition"),
                 p.Uniform("uViewDirection"),  p.Uniform("uFogStart"), p.Uniform("uFogEnd"),
                 p.Uniform("uFogColor"),       p.Uniform("uExposure")};
    // Remembered for Draw, which has to choose the same way between the array object and the bare
    // attribute state.
    vertexArrays_ = vertexArrays;
    if (vertexArrays_) {
        glGenVertexArrays(1, &array_);
        glBindVertexArray(array_);
    }
    // Two triangles that together cover the square.
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenBuffers(1, &quadBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glGenBuffers(1, &instanceBuffer_);
    if (vertexArrays_) glBindVertexArray(0);
    return {};
}

void ParticleRenderer::Draw(const Frame& frame, const ParticleField& field, int& drawCalls) {
    if (!program_.id()) return;
    std::vector<float> instances;
    // First instance and count of each kind. With 3 particles of the first kind and 2 of the
    // second the runs are {0, 3} and {3, 2}.
    std::array<std::pair<std::size_t, std::size_t>, kParticleKinds> runs{};
    for (std::size_t kind = 0; kind < kParticleKinds; ++kind) {
        const ParticleStyle& style = ParticleField::StyleOf(ParticleKind(kind));
        runs[kind].first = instances.size() / kInstanceFloats;
        for (const ParticleField::Particle& p : field.Of(ParticleKind(kind))) {
            // Falls from 1 at birth towards 0, fading the alpha. Step removes particles once their
            // age reaches their life, so it does not go negative.
            const float left = 1 - p.age / p.life;
            instances.insert(instances.end(), {p.position.x, p.position.y, p.position.z, p.size, style.color.r,
                                               style.color.g, style.color.b, style.color.a * left});
        }
        runs[kind].second = instances.size() / kInstanceFloats - runs[kind].first;
    }
    // Leaves before any GL state is touched; `frame.lighting` is read only past this point.
    if (instances.empty()) return;

    const FrameLighting& light = *frame.lighting;
    // A dot has no surface normal, so it takes a fixed share of the sun whatever the angle.
    const Color lit = light.skyAmbient + light.sun * 0.7f;
    glUseProgram(program_.id());
    glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, frame.viewProjection.data());
    glUniform3f(uniforms_.right, frame.right.x, frame.right.y, frame.right.z);
    glUniform3f(uniforms_.up, frame.up.x, frame.up.y, frame.up.z);
    glUniform3f(uniforms_.light, lit.r, lit.g, lit.b);
    glUniform3f(uniforms_.cameraPosition, frame.eye.x, frame.eye.y, frame.eye.z);
    glUniform3f(uniforms_.viewDirection, frame.forward.x, frame.forward.y, frame.forward.z);
    glUniform1f(uniforms_.fogStart, frame.fogStart);
    glUniform1f(uniforms_.fogEnd, frame.fogEnd);
    // The shader mixes fog in after its own ToDisplay, so the fog colour has to be converted
    // already.
    const Color fog = ToDisplay(light.horizon, light.exposure);
    glUniform3f(uniforms_.fogColor, fog.r, fog.g, fog.b);
    glUniform1f(uniforms_.exposure, light.exposure);
    if (vertexArrays_) glBindVertexArray(array_);
    // Without vertex arrays the shapes' instance and vertex colour attributes are still switched on.
    else
        for (GLuint a = kTintAttribute + 1; a <= kVertexColorAttribute; ++a) glDisableVertexAttribArray(a);
    // A pointer call captures the buffer bound at that moment: the quad buffer must be bound for
    // the corners, and the instance buffer for the pointers set in the loop below.
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    glEnableVertexAttribArray(kCornerAttribute);
    glVertexAttribPointer(kCornerAttribute, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glVertexAttribDivisor(kCornerAttribute, 0);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // New storage each frame, so the driver need not wait for a draw still reading the old one.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(float)), instances.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(kCentreAttribute);
    glEnableVertexAttribArray(kTintAttribute);
    // Divisor 1 moves these on once per particle, while the corners move on per vertex.
    glVertexAttribDivisor(kCentreAttribute, 1);
    glVertexAttribDivisor(kTintAttribute, 1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    // Solid things still hide particles, but particles do not write depth, so they do not cut
    // holes in one another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (std::size_t kind = 0; kind < kParticleKinds; ++kind) {
        const auto [first, count] = runs[kind];
        if (count == 0) continue;
        constexpr GLsizei stride = kInstanceFloats * sizeof(float);
        // The instanced draw counts from instance 0, so a run is chosen by moving both pointers:
        // at 32 bytes an instance, a run starting at 3 begins at byte 96.
        glVertexAttribPointer(kCentreAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(first * stride));
        glVertexAttribPointer(kTintAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(first * stride + 4 * sizeof(float)));
        glUniform1f(uniforms_.glow, ParticleField::StyleOf(ParticleKind(kind)).glows ? 1 : 0);
        glDrawArraysInstanced(GL_TRIANGLES, 0, 6, GLsizei(count));
        ++drawCalls;
    }
    // Without vertex arrays the divisors are shared state, and another draw using these slots
    // would step per instance.
    glVertexAttribDivisor(kCentreAttribute, 0);
    glVertexAttribDivisor(kTintAttribute, 0);
    glDisableVertexAttribArray(kCentreAttribute);
    glDisableVertexAttribArray(kTintAttribute);
    // The mask also governs depth clears, so leaving it off would keep the next clear from
    // working. Blending, the depth test and culling stay as set above.
    glDepthMask(GL_TRUE);
    if (vertexArrays_) glBindVertexArray(0);
}

}  // namespace furrow
