#include "platform/render/SceneShaders.h"

namespace furrow::SceneShaders {

namespace {

// Value noise in the plane, and the filmic curve and gamma (2, close to the
// display's and cheap both ways) that light leaves by. The software
// rasteriser pays dearly for the curve's divisions per pixel, so it runs per
// vertex wherever the light is worked out per vertex; FrameLighting has the
// same curve for the colours set from outside.
constexpr const char* kCommon = R"(
uniform float uExposure;
// A hash of arithmetic only: the software rasteriser's sine is dear.
float Hash(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}
float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), f.x), f.y);
}
vec3 ToDisplay(vec3 c) {
    // The curve deepens colours; a little less saturation keeps the authored ones.
    c = mix(vec3(dot(c, vec3(0.2126, 0.7152, 0.0722))), c, 0.85) * uExposure;
    c = (c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14);
    return sqrt(clamp(c, 0.0, 1.0));
}
// Ground planes get patches of lighter and darker colour, so a field, a road
// or sand does not read as one flat colour: a broad noise, and at the High
// tier a fine one over it, compiled in (FINE_GROUND) rather than switched by
// a uniform, which the software rasteriser would pay for on every tier.
vec3 GroundShade(vec2 at) {
    float broad = Noise(at * 0.07);
#ifdef FINE_GROUND
    float fine = Noise(at * 0.8);
#else
    float fine = 0.5;
#endif
    return (0.6 + 0.45 * broad + 0.2 * fine) * mix(vec3(1.0), vec3(1.12, 1.04, 0.72), broad * broad);
}
)";

// The lamps' light on a point: lit per pixel on the ground (its planes are
// large), per vertex on everything else.
constexpr const char* kLamps = R"(
uniform vec4 uLampPosition[MAX_LAMPS];
uniform vec4 uLampColor[MAX_LAMPS];
uniform vec4 uLampDirection[MAX_LAMPS];
vec3 LampLight(vec3 world, vec3 normal, vec3 albedo) {
    vec3 sum = vec3(0.0);
    // A fixed count, unrolled: the software rasteriser runs a loop with an
    // early way out far slower. The slots of lamps not lit are dark.
    for (int i = 0; i < MAX_LAMPS; ++i) {
        vec3 toLamp = uLampPosition[i].xyz - world;
        float distance = length(toLamp);
        vec3 l = toLamp / max(distance, 0.001);
        float falloff = clamp(1.0 - distance / uLampPosition[i].w, 0.0, 1.0);
        float cone = clamp((dot(-l, uLampDirection[i].xyz) - uLampDirection[i].w) * 12.0, 0.0, 1.0);
        // A lamp's own bulb glows all over.
        float lit = distance < 0.6 ? 1.0 : cone * max(dot(normal, l), 0.0);
        sum += uLampColor[i].rgb * (falloff * falloff * lit);
    }
    return albedo * sum;
}
)";

// The model and colour come as attributes: per instance when the context
// draws instances, otherwise as constant attribute values set per shape;
// a model's vertices bring colours of their own (white on the built-in
// shapes). Sun and ambient light are worked out per vertex in linear light, and
// without lamps tone mapped there too, which leaves the software rasteriser
// little to do per pixel. The fog follows the depth along the view, which is
// linear across a triangle. Normals go through the cofactors of the model's
// 3x3 part: the inverse transpose up to its length, which keeps them at
// right angles to surfaces under uneven scales and still exists for a flat
// plane scaled to zero height.
constexpr const char* kShapeVertex = R"(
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
uniform vec3 uTowardsSun;
uniform vec3 uSun;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uViewDirection;
uniform float uFogStart;
uniform float uFogEnd;
VARYING vec4 vColor;
VARYING vec3 vWorld;
VARYING float vFog;
#if LAMPS && GROUND
VARYING vec3 vAlbedo;
VARYING vec3 vNormal;
#endif
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = uFlatten * model * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vWorld = world.xyz;
    vFog = (dot(world.xyz - uCameraPosition, uViewDirection) - uFogStart) / (uFogEnd - uFogStart);
    vec3 x = aModel0.xyz, y = aModel1.xyz, z = aModel2.xyz;
    vec3 n = normalize(mat3(cross(y, z), cross(z, x), cross(x, y)) * aNormal);
    vec4 paint = aColor * aVertexColor;
    vec3 albedo = paint.rgb * paint.rgb;
    float sun = max(dot(n, uTowardsSun), 0.0);
    vec3 lit = albedo * (mix(uGroundAmbient, uSkyAmbient, 0.5 + 0.5 * n.y) + sun * uSun);
#if LAMPS && GROUND
    vAlbedo = albedo;
    vNormal = n;
    vColor = vec4(lit, paint.a);
#elif LAMPS
    vColor = vec4(ToDisplay(lit + LampLight(world.xyz, n, albedo)), paint.a);
#else
    vColor = vec4(ToDisplay(lit), paint.a);
#endif
}
)";

// Lamps (headlights, street lamps) light per pixel and tone map there, in
// programs of their own used only while a lamp is lit; ground planes take
// the ground's noise in programs of their own. The software rasteriser runs
// both sides of a branch, so what differs is compiled in, not switched by a
// uniform. The fog colour comes tone mapped by day and in linear light with
// lamps.
constexpr const char* kShapeFragment = R"(
VARYING vec4 vColor;
VARYING vec3 vWorld;
VARYING float vFog;
uniform vec3 uFogColor;
#if LAMPS && GROUND
VARYING vec3 vAlbedo;
VARYING vec3 vNormal;
#endif
void main() {
    float fog = clamp(vFog, 0.0, 1.0);
    vec3 c = vColor.rgb;
#if GROUND
    vec3 shade = GroundShade(vWorld.xz);
    c *= shade;
#endif
#if LAMPS && GROUND
    c += LampLight(vWorld, normalize(vNormal), vAlbedo * shade);
    c = ToDisplay(mix(c, uFogColor, fog));
#else
    c = mix(c, uFogColor, fog);
#endif
    FRAG_COLOR = vec4(c, vColor.a);
}
)";

// Shadows: the shape flattened onto the ground and its fade, no light.
constexpr const char* kShadowVertex = R"(
ATTRIBUTE vec3 aPosition;
ATTRIBUTE vec4 aModel0;
ATTRIBUTE vec4 aModel1;
ATTRIBUTE vec4 aModel2;
ATTRIBUTE vec4 aModel3;
uniform mat4 uViewProjection;
uniform mat4 uFlatten;
uniform vec3 uCameraPosition;
uniform vec3 uViewDirection;
uniform float uFogStart;
uniform float uFogEnd;
VARYING float vFog;
void main() {
    vec4 world = uFlatten * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vFog = (dot(world.xyz - uCameraPosition, uViewDirection) - uFogStart) / (uFogEnd - uFogStart);
}
)";

// Shadows: a flat dark patch that fades out over their own range.
constexpr const char* kShadowFragment = R"(
VARYING float vFog;
uniform float uShadowStrength;
void main() {
    FRAG_COLOR = vec4(0.05, 0.06, 0.04, uShadowStrength * (1.0 - clamp(vFog, 0.0, 1.0)));
}
)";

// A sphere of directions round the eye, drawn at the far plane: it fills
// only the pixels no shape covered. The gradient from the horizon (the fog's
// colour) to the zenith, the sun's halo and the clouds drifting slowly on a
// plane high above are worked out per vertex (a finer noise in the clouds at
// the High tier; none where the cover is 0); per pixel only the sun's disc
// disc. Its colours come tone mapped already.
constexpr const char* kSkyVertex = R"(
ATTRIBUTE vec3 aPosition;
uniform mat4 uViewProjection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSun;
uniform vec3 uTowardsSun;
uniform vec3 uClouds;
uniform float uCloudCover;
uniform float uTime;
uniform float uFineDetail;
VARYING vec3 vColor;
VARYING vec3 vRay;
void main() {
    vec3 d = aPosition;
    vRay = d;
    gl_Position = (uViewProjection * vec4(d, 0.0)).xyww;
    vec3 c = mix(uHorizon, uZenith, sqrt(clamp(d.y, 0.0, 1.0)));
    float s = max(dot(d, uTowardsSun), 0.0);
    float s2 = s * s;
    float s8 = s2 * s2 * s2 * s2;
    c += uSun * (0.12 * s8 + 0.3 * s8 * s8 * s8 * s8);
    if (d.y > 0.0 && uCloudCover > 0.0) {
        vec2 p = d.xz / (d.y + 0.08) * 1.3 + vec2(uTime * 0.006, uTime * 0.0025);
        float n = Noise(p);
        if (uFineDetail > 0.5) n = n * 0.65 + Noise(p * 2.7 + 3.1) * 0.35;
        float cover = smoothstep(1.0 - uCloudCover, 1.3 - uCloudCover, n) * smoothstep(0.0, 0.25, d.y);
        c = mix(c, uClouds * (0.8 + 0.3 * n), 0.85 * cover);
    }
    vColor = c;
}
)";

constexpr const char* kSkyFragment = R"(
VARYING vec3 vColor;
VARYING vec3 vRay;
uniform vec3 uSun;
uniform vec3 uTowardsSun;
uniform float uSunDisc;
void main() {
    float s = dot(normalize(vRay), uTowardsSun);
    FRAG_COLOR = vec4(vColor + uSun * (uSunDisc * smoothstep(0.9992, 0.9996, s)), 1.0);
}
)";

// Appended piece by piece: GCC 12's optimiser warns (falsely) of overlapping
// copies in a chained concatenation.
std::string Variant(bool lamps, bool ground, bool fine, const char* body) {
    std::string text = lamps ? "#define LAMPS 1\n" : "#define LAMPS 0\n";
    text += ground ? "#define GROUND 1\n" : "#define GROUND 0\n";
    if (fine) text += "#define FINE_GROUND 1\n";
    text += "#define MAX_LAMPS ";
    text += std::to_string(kMaxLamps);
    text += "\n";
    text += kCommon;
    if (lamps) text += kLamps;
    text += body;
    return text;
}

}  // namespace

std::string Common() { return kCommon; }

std::string ShapeVertex(bool lamps, bool ground) { return Variant(lamps, ground, false, kShapeVertex); }

std::string ShapeFragment(bool lamps, bool ground, bool fine) { return Variant(lamps, ground, fine, kShapeFragment); }

std::string ShadowVertex() { return kShadowVertex; }

std::string ShadowFragment() { return kShadowFragment; }

std::string SkyVertex() { return std::string(kCommon) + kSkyVertex; }

std::string SkyFragment() { return kSkyFragment; }

}  // namespace furrow::SceneShaders
