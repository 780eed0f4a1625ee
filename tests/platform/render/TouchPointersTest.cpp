#include "platform/render/TouchPointers.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

// SDL's fingers are normalised with the origin top left; the canvases lay out
// in pixels from the bottom left.
TEST(TouchPointers, FingersAreInPixelsFromTheBottomLeftSeveralAtOnce) {
    TouchPointers fingers;
    fingers.Down(7, 0.25f, 0.75f);  // the steering arrow, bottom left
    fingers.Down(9, 0.9f, 0.8f);    // the gas pedal, bottom right
    const std::vector<Pointer> now = fingers.InPixels({1280, 720});
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[0].id, 7);
    EXPECT_FLOAT_EQ(now[0].position.x, 320);
    EXPECT_FLOAT_EQ(now[0].position.y, 180);
    EXPECT_FLOAT_EQ(now[1].position.x, 1152);
    EXPECT_FLOAT_EQ(now[1].position.y, 144);
    EXPECT_TRUE(now[0].pressed && now[1].pressed);

    fingers.EndFrame();
    fingers.Move(9, 0.5f, 0.5f);
    fingers.Up(7, 0.3f, 0.75f);
    const std::vector<Pointer> next = fingers.InPixels({1280, 720});
    ASSERT_EQ(next.size(), 2u);
    EXPECT_FALSE(next[0].pressed);
    EXPECT_TRUE(next[0].released);
    EXPECT_FLOAT_EQ(next[0].position.x, 384);  // where it was lifted
    EXPECT_FALSE(next[1].released);
    EXPECT_FLOAT_EQ(next[1].position.y, 360);

    fingers.EndFrame();
    ASSERT_EQ(fingers.InPixels({1280, 720}).size(), 1u);
    EXPECT_EQ(fingers.InPixels({1280, 720})[0].id, 9);
}

// A quick tap between two frames is still a press and a release at one place;
// a finger put down again at once is a new press.
TEST(TouchPointers, ATapBetweenTwoFramesIsNotLost) {
    TouchPointers fingers;
    fingers.Down(1, 0.5f, 0.5f);
    fingers.Up(1, 0.5f, 0.5f);
    fingers.Down(1, 0.1f, 0.1f);
    const std::vector<Pointer> now = fingers.InPixels({100, 100});
    ASSERT_EQ(now.size(), 2u);
    EXPECT_TRUE(now[0].pressed && now[0].released);
    EXPECT_TRUE(now[1].pressed && !now[1].released);

    fingers.LiftAll();
    fingers.EndFrame();
    EXPECT_TRUE(fingers.InPixels({100, 100}).empty());
}

}  // namespace
}  // namespace furrow
