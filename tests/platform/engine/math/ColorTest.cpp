/*
 * Checks colour arithmetic on float channels and the conversions between Color and the byte-sized
 * Color32. Arithmetic may leave the range 0 to 1; only Lerp's t and the conversion to bytes are
 * clamped here.
 */
#include "platform/engine/math/Color.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, kTolerance);
    EXPECT_NEAR(actual.g, expected.g, kTolerance);
    EXPECT_NEAR(actual.b, expected.b, kTolerance);
    EXPECT_NEAR(actual.a, expected.a, kTolerance);
}

TEST(MathColor, LerpClampsT) {
    const Color from{0, 0.2f, 1, 0};
    const Color to{1, 0.6f, 0, 1};
    ExpectNear(Color::Lerp(from, to, 0.5f), {0.5f, 0.4f, 0.5f, 0.5f});
    ExpectNear(Color::Lerp(from, to, 2.0f), to);
    ExpectNear(Color::Lerp(from, to, -1.0f), from);
}

TEST(MathColor, OperatorsWorkPerChannel) {
    ExpectNear(Color{0.5f, 1, 0.25f, 1} * Color{0.5f, 0.5f, 1, 0.5f}, {0.25f, 0.5f, 0.25f, 0.5f});
    ExpectNear(Color::white() * 0.5f, {0.5f, 0.5f, 0.5f, 0.5f});
    // Alpha takes part like the other channels: 1 + 1 - 1 = 1.
    ExpectNear(Color::red() + Color::green() - Color::black(), {1, 1, 0, 1});
    // Nothing is clamped, so alpha becomes 1 / 0.5 = 2.
    ExpectNear(Color::gray() / 0.5f, {1, 1, 1, 2});
    EXPECT_EQ(Color{}, (Color{0, 0, 0, 1}));
    EXPECT_EQ(Color::clear().a, 0.0f);
}

TEST(MathColor32, ConvertsByClampingAndRounding) {
    struct Case {
        Color colour;
        Color32 bytes;
    };
    // Each channel is clamped, multiplied by 255 and rounded: 0.5 gives 127.5 and so 128, 0.498
    // gives 126.99 and so 127, where cutting off the fraction would give 126.
    const Case cases[] = {
        {{1, 0.5f, 0, 1}, {255, 128, 0, 255}},
        {{-0.2f, 1.3f, 0.2f, 0}, {0, 255, 51, 0}},
        {{0.001f, 0.999f, 0.498f, 0.502f}, {0, 255, 127, 128}},
    };
    for (const auto& c : cases) {
        const Color32 converted = c.colour;
        EXPECT_EQ(converted, c.bytes) << "from (" << c.colour.r << ", " << c.colour.g << ", " << c.colour.b << ", "
                                      << c.colour.a << ")";
    }
    ExpectNear(Color32{255, 0, 51, 128}, {1, 0, 0.2f, 128 / 255.0f});
}

TEST(MathColor32, EveryByteSurvivesARoundTrip) {
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (int value = 0; value <= 255; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        const Color colour = Color32{byte, byte, byte, byte};
        const Color32 back = colour;
        ASSERT_EQ(back, (Color32{byte, byte, byte, byte})) << "byte " << value;
    }
}

}  // namespace
}  // namespace furrow
