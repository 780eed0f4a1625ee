#include "platform/render/FrameLighting.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

float Brightness(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Shadows are flattened along the sun, so it stays above the horizon at
// every time of day; morning light comes low, noon's high, and night is far
// darker in sun, sky and horizon alike.
TEST(FrameLighting, EachTimeOfDayHasItsOwnSunAndSky) {
    const Color background{0.6f, 0.78f, 0.95f, 1};
    const FrameLighting morning = FrameLighting::For(TimeOfDay::Morning, background);
    const FrameLighting noon = FrameLighting::For(TimeOfDay::Noon, background);
    const FrameLighting night = FrameLighting::For(TimeOfDay::Night, background);
    for (const FrameLighting* light : {&morning, &noon, &night}) {
        EXPECT_NEAR(light->towardsSun.magnitude(), 1, 1e-4f);
        EXPECT_GT(light->towardsSun.y, 0.2f);
    }
    EXPECT_LT(morning.towardsSun.y, noon.towardsSun.y);
    EXPECT_GT(morning.sun.r / morning.sun.b, noon.sun.r / noon.sun.b);  // warmer
    for (auto part : {&FrameLighting::sun, &FrameLighting::skyAmbient, &FrameLighting::horizon, &FrameLighting::zenith})
        EXPECT_LT(Brightness(night.*part) * 4, Brightness(noon.*part));
    EXPECT_LT(night.shadowStrength, noon.shadowStrength);
}

// The noon sky is the camera's background colour in linear light, so a scene
// that sets a hazier or bluer background gets that sky and that fog.
TEST(FrameLighting, TheNoonHorizonFollowsTheBackground) {
    const FrameLighting blue = FrameLighting::For(TimeOfDay::Noon, {0.3f, 0.5f, 0.9f, 1});
    const FrameLighting grey = FrameLighting::For(TimeOfDay::Noon, {0.7f, 0.7f, 0.7f, 1});
    EXPECT_GT(blue.horizon.b - blue.horizon.r, 0.2f);
    EXPECT_NEAR(grey.horizon.r, grey.horizon.b, 1e-5f);
    EXPECT_NEAR(ToLinear({0.5f, 0, 1, 0.25f}).r, 0.2176f, 1e-3f);
    EXPECT_EQ(ToLinear({0.5f, 0, 1, 0.25f}).a, 0.25f);  // alpha is no light
}

// The colours handed to the shaders already mapped go through the shaders'
// own curve: black stays black, brighter light shows brighter up to white
// and never past it, and the exposure brightens.
TEST(FrameLighting, ToDisplayIsTheShadersCurve) {
    EXPECT_EQ(ToDisplay({0, 0, 0, 0.5f}, 1), (Color{0, 0, 0, 0.5f}));
    float last = 0;
    for (float light : {0.05f, 0.2f, 0.5f, 1.0f, 4.0f, 50.0f}) {
        const float shown = ToDisplay({light, light, light, 1}, 1).r;
        EXPECT_GT(shown, last) << light;
        EXPECT_LE(shown, 1.0f);
        last = shown;
    }
    EXPECT_GT(last, 0.99f);
    EXPECT_GT(ToDisplay({0.2f, 0.2f, 0.2f, 1}, 1.4f).r, ToDisplay({0.2f, 0.2f, 0.2f, 1}, 1).r);
    // Mid grey in linear light shows near the middle of the display's range.
    EXPECT_NEAR(ToDisplay({0.18f, 0.18f, 0.18f, 1}, 1).r, 0.52f, 0.02f);
}

}  // namespace
}  // namespace furrow
