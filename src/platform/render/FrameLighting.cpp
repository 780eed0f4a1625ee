/*
 * Turns a time of day and the camera's background colour into the linear light values of a frame,
 * and converts colours into and out of that linear space. Of the three presets only noon reads the
 * background, passing it through ToLinear first. Fields a preset leaves alone keep the header's
 * defaults.
 */
#include "platform/render/FrameLighting.h"

#include <algorithm>
#include <cmath>

namespace furrow {

// Negative channels are cut to 0 first, since pow of a negative base with exponent 2.2 gives NaN.
// A channel of 0.5 becomes about 0.218.
Color ToLinear(const Color& srgb) {
    const auto channel = [](float c) { return std::pow(std::max(c, 0.0f), 2.2f); };
    return {channel(srgb.r), channel(srgb.g), channel(srgb.b), srgb.a};
}

// Each channel is pulled 15% towards the colour's grey, scaled by exposure, then bent by the
// curve. The grey weights add up to 1, so neutral colours stay neutral. White at exposure 1 gives
// 2.54 / 3.16 = 0.804, and its square root, 0.897, is what is returned.
Color ToDisplay(const Color& linear, float exposure) {
    const float grey = 0.2126f * linear.r + 0.7152f * linear.g + 0.0722f * linear.b;
    const auto channel = [&](float c) {
        c = (grey + (c - grey) * 0.85f) * exposure;
        c = (c * (2.51f * c + 0.03f)) / (c * (2.43f * c + 0.59f) + 0.14f);
        return std::sqrt(std::clamp(c, 0.0f, 1.0f));
    };
    return {channel(linear.r), channel(linear.g), channel(linear.b), linear.a};
}

FrameLighting FrameLighting::For(TimeOfDay time, const Color& background) {
    FrameLighting light;
    switch (time) {
    case TimeOfDay::Noon: {
        // High, a little to the right and behind the usual view.
        light.towardsSun = Vector3{0.35f, 0.85f, -0.4f}.normalized();
        light.sun = {0.88f, 0.82f, 0.7f, 1};
        light.skyAmbient = {0.27f, 0.32f, 0.42f, 1};
        light.groundAmbient = {0.16f, 0.14f, 0.10f, 1};
        const Color sky = ToLinear(background);
        // A background channel of 0.5 is 0.218 in linear light, so the horizon gets 0.218 * 1.15 +
        // 0.06, about 0.31.
        light.horizon = sky * 1.15f + Color{0.06f, 0.06f, 0.06f, 0};
        light.zenith = sky * Color{0.55f, 0.7f, 1.0f, 1};
        light.clouds = {1.0f, 1.0f, 1.0f, 1};
        light.cloudCover = 0.45f;
        break;
    }
    case TimeOfDay::Morning:
        // Low in the east: long shadows, warm light, a hazy golden horizon.
        light.towardsSun = Vector3{0.8f, 0.32f, 0.5f}.normalized();
        light.sun = {1.1f, 0.72f, 0.42f, 1};
        light.skyAmbient = {0.26f, 0.27f, 0.36f, 1};
        light.groundAmbient = {0.15f, 0.11f, 0.08f, 1};
        light.horizon = {0.95f, 0.62f, 0.42f, 1};
        light.zenith = {0.22f, 0.33f, 0.6f, 1};
        light.clouds = {1.0f, 0.78f, 0.62f, 1};
        light.cloudCover = 0.4f;
        light.shadowStrength = 0.28f;
        break;
    case TimeOfDay::Night:
        // A cold moon; the lamps do the rest.
        light.towardsSun = Vector3{-0.3f, 0.7f, 0.45f}.normalized();
        light.sun = {0.07f, 0.09f, 0.15f, 1};
        light.skyAmbient = {0.035f, 0.045f, 0.08f, 1};
        light.groundAmbient = {0.015f, 0.015f, 0.02f, 1};
        light.horizon = {0.025f, 0.03f, 0.055f, 1};
        light.zenith = {0.004f, 0.006f, 0.018f, 1};
        light.clouds = {0.05f, 0.055f, 0.075f, 1};
        light.cloudCover = 0.35f;
        light.sunDisc = 0.6f;
        light.shadowStrength = 0.12f;
        light.exposure = 1.4f;
        break;
    }
    return light;
}

}  // namespace furrow
