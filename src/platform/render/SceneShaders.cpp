#include "platform/render/SceneShaders.h"

namespace furrow::SceneShaders {

namespace {

// Value noise in the plane, and the filmic curve and gamma (2, close to the
// display's and cheap both ways) every pixel leaves by.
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
)";

// The model and colour come as attributes: per instance when the context
// draws instances, otherwise as constant attribute values set per shape.
// Sun and ambient light are worked out per vertex, in linear light, which
// leaves the software rasteriser little to do per pixel; the fog follows the
// depth along the view, which is linear across a triangle. Normals go
// through the cofactors of the model's 3x3 part: the inverse transpose up to
// its length, which keeps them at right angles to surfaces under uneven
// scales and still exists for a flat plane scaled to zero height.
constexpr const char* kShapeVertex = R"(
ATTRIBUTE vec3 aPosition;
ATTRIBUTE vec3 aNormal;
ATTRIBUTE vec4 aModel0;
ATTRIBUTE vec4 aModel1;
ATTRIBUTE vec4 aModel2;
ATTRIBUTE vec4 aModel3;
ATTRIBUTE vec4 aColor;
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
uniform float uShadow;
VARYING vec4 vColor;
VARYING vec3 vAlbedo;
VARYING vec3 vNormal;
VARYING vec3 vWorld;
VARYING float vFog;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = uFlatten * model * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vWorld = world.xyz;
    vFog = (dot(world.xyz - uCameraPosition, uViewDirection) - uFogStart) / (uFogEnd - uFogStart);
    vec3 x = aModel0.xyz, y = aModel1.xyz, z = aModel2.xyz;
    vec3 n = normalize(mat3(cross(y, z), cross(z, x), cross(x, y)) * aNormal);
    vNormal = n;
    vAlbedo = aColor.rgb * aColor.rgb;
    float sun = max(dot(n, uTowardsSun), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, 0.5 + 0.5 * n.y);
    vColor = vec4(vAlbedo * (ambient + sun * uSun), aColor.a);
}
)";

// Ground planes get patches of lighter and darker colour from two scales of
// noise, so a field, a road or sand does not read as one flat colour. Lamps
// (headlights, street lamps) light per pixel, in a program of their own that
// is used only while a lamp is lit.
// Shadows are a flat dark patch that fades out over their own range.
constexpr const char* kShapeFragment = R"(
#define MAX_LAMPS %LAMPS%
VARYING vec4 vColor;
#if LAMPS
VARYING vec3 vAlbedo;
VARYING vec3 vNormal;
uniform int uLampCount;
uniform vec4 uLampPosition[MAX_LAMPS];
uniform vec4 uLampColor[MAX_LAMPS];
uniform vec4 uLampDirection[MAX_LAMPS];
#endif
VARYING vec3 vWorld;
VARYING float vFog;
uniform vec3 uFogColor;
uniform float uShadow;
uniform float uShadowStrength;
uniform float uGround;
void main() {
    float fog = clamp(vFog, 0.0, 1.0);
    if (uShadow > 0.5) {
        FRAG_COLOR = vec4(0.05, 0.06, 0.04, uShadowStrength * (1.0 - fog));
        return;
    }
    vec3 c = vColor.rgb;
    vec3 shade = vec3(1.0);
    if (uGround > 0.5) {
        float broad = Noise(vWorld.xz * 0.07);
        float fine = Noise(vWorld.xz * 0.8);
        shade = (0.6 + 0.45 * broad + 0.2 * fine) * mix(vec3(1.0), vec3(1.12, 1.04, 0.72), broad * broad);
        c *= shade;
    }
#if LAMPS
    vec3 albedo = vAlbedo * shade;
    vec3 normal = normalize(vNormal);
    for (int i = 0; i < MAX_LAMPS; ++i) {
        if (i >= uLampCount) break;
        vec3 toLamp = uLampPosition[i].xyz - vWorld;
        float distance = length(toLamp);
        vec3 l = toLamp / max(distance, 0.001);
        float falloff = clamp(1.0 - distance / uLampPosition[i].w, 0.0, 1.0);
        float cone = smoothstep(uLampDirection[i].w, uLampDirection[i].w + 0.08, dot(-l, uLampDirection[i].xyz));
        // A lamp's own bulb glows all over.
        float facing = distance < 0.6 ? 1.0 : max(dot(normal, l), 0.0);
        c += albedo * uLampColor[i].rgb * (falloff * falloff * cone * facing);
    }
#endif
    FRAG_COLOR = vec4(ToDisplay(mix(c, uFogColor, fog)), vColor.a);
}
)";

// One triangle over the whole window at the far plane: it fills only the
// pixels no shape covered. The view ray is linear across the window before
// it is normalised.
constexpr const char* kSkyVertex = R"(
ATTRIBUTE vec2 aCorner;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
VARYING vec3 vRay;
void main() {
    vec4 far = uInverseViewProjection * vec4(aCorner, 1.0, 1.0);
    vRay = (far.xyz - uCameraPosition * far.w) * sign(far.w);
    gl_Position = vec4(aCorner, 1.0, 1.0);
}
)";

// A gradient from the horizon (the fog's colour) to the zenith, a sun disc
// with a halo, and clouds drifting slowly on a plane high above.
constexpr const char* kSkyFragment = R"(
VARYING vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSun;
uniform vec3 uTowardsSun;
uniform vec3 uClouds;
uniform float uCloudCover;
uniform float uSunDisc;
uniform float uTime;
void main() {
    vec3 d = normalize(vRay);
    vec3 c = mix(uHorizon, uZenith, sqrt(clamp(d.y, 0.0, 1.0)));
    float s = max(dot(d, uTowardsSun), 0.0);
    c += uSun * (0.12 * pow(s, 8.0) + 0.5 * pow(s, 300.0));
    c += uSun * uSunDisc * 8.0 * smoothstep(0.9993, 0.9996, s);
    if (d.y > 0.0) {
        vec2 p = d.xz / (d.y + 0.08) * 1.3 + vec2(uTime * 0.006, uTime * 0.0025);
        float n = Noise(p) * 0.65 + Noise(p * 2.7 + 3.1) * 0.35;
        float cover = smoothstep(1.0 - uCloudCover, 1.3 - uCloudCover, n) * smoothstep(0.0, 0.25, d.y);
        c = mix(c, uClouds * (0.7 + 0.4 * n), 0.85 * cover);
    }
    FRAG_COLOR = vec4(ToDisplay(c), 1.0);
}
)";

}  // namespace

std::string Common() { return kCommon; }

std::string ShapeVertex() { return kShapeVertex; }

std::string ShapeFragment(bool lamps) {
    std::string body = std::string(lamps ? "#define LAMPS 1\n" : "#define LAMPS 0\n") + kCommon + kShapeFragment;
    const std::string slot = "%LAMPS%";
    body.replace(body.find(slot), slot.size(), std::to_string(kMaxLamps));
    return body;
}

std::string SkyVertex() { return kSkyVertex; }

std::string SkyFragment() { return std::string(kCommon) + kSkyFragment; }

}  // namespace furrow::SceneShaders
