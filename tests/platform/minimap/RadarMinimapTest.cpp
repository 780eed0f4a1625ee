/*
 * Places markers and areas in the world around a player and checks where the radar draws them.
 * Blips and Areas read the scene at the time of the call, with no engine tick between, and turn
 * world offsets from the player into pixels with the player's heading pointing up. The fixture
 * sets the scale and the player's position that the expected numbers rest on, so changing either
 * means reworking them.
 */
#include "platform/engine/Engine.h"
#include "platform/minimap/MinimapArea.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/minimap/RadarMinimap.h"

#include <gtest/gtest.h>
#include <string>

namespace furrow::test {
namespace {

struct Radar : ::testing::Test {
    Radar() {
        engine.log().SetEcho(false);
        radar = engine.CreateObject("Radar").AddComponent<RadarMinimap>();
        radar->range = 100;
        radar->radius = 50;  // half a pixel per metre
        player.transform().SetPosition({10, 0, 10});
        radar->player = &player;
    }
    MinimapMarker& Mark(const std::string& name, Vector3 position) {
        GameObject& object = engine.CreateObject(name);
        object.transform().SetPosition(position);
        return *object.AddComponent<MinimapMarker>();
    }
    static void ExpectAt(const RadarBlip& blip, Vector2 pixels) {
        EXPECT_NEAR(blip.position.x, pixels.x, 1e-3);
        EXPECT_NEAR(blip.position.y, pixels.y, 1e-3);
    }

    Engine engine;
    // Needs engine to be built first, and exists before the constructor body positions it.
    GameObject& player = engine.CreateObject("Tractor");
    RadarMinimap* radar = nullptr;
};

TEST_F(Radar, PutsMarkersAroundThePlayerWithItsHeadingUp) {
    Mark("Field", {10, 0, 50});  // 40 north
    Mark("Barn", {-30, 0, 10});  // 40 west
    auto blips = radar->Blips();
    ASSERT_EQ(blips.size(), 2u);
    ExpectAt(blips[0], {0, 20});
    ExpectAt(blips[1], {-20, 0});

    player.transform().SetEulerAngles({0, 90, 0});  // now facing east: north is on the left
    // A quarter turn maps (x, y) to (-y, x): the field goes from (0, 20) to the left, and the barn
    // in the west is now behind, at (0, -20).
    blips = radar->Blips();
    ExpectAt(blips[0], {-20, 0});
    ExpectAt(blips[1], {0, -20});
}

TEST_F(Radar, LeavesOutInactiveMarkersAndThoseOutOfRangeUnlessKeptOnTheRim) {
    Mark("Off", {10, 0, 20}).active = false;
    Mark("Hidden", {10, 0, 20}).gameObject().SetActive(false);
    Mark("Far", {10, 0, 500});
    // 300 m south of the player, which would be 150 px; keepOnEdge pulls it in to the 50 px rim
    // instead of dropping it as Far is.
    MinimapMarker& destination = Mark("Destination", {10, 0, -290});
    destination.keepOnEdge = true;
    destination.color = Color::red();
    const auto blips = radar->Blips();
    ASSERT_EQ(blips.size(), 1u);
    ExpectAt(blips[0], {0, -50});
    EXPECT_TRUE(blips[0].onEdge);
    EXPECT_EQ(blips[0].color, Color::red());
}

TEST_F(Radar, ShowsNothingWithoutAPlayerAndNeverThePlayerItself) {
    player.AddComponent<MinimapMarker>();
    EXPECT_TRUE(radar->Blips().empty());
    radar->player = nullptr;
    // Well within range, so the empty result comes from the missing player.
    Mark("Field", {10, 0, 50});
    EXPECT_TRUE(radar->Blips().empty());
}

TEST_F(Radar, DrawsAreasAsRectanglesTurnedWithTheHeadingAndLeavesOutFarOnes) {
    GameObject& field = engine.CreateObject("Field");
    field.transform().SetPosition({10, 0, 50});  // 40 north
    MinimapArea& area = *field.AddComponent<MinimapArea>();
    area.size = {20, 10};
    area.filled = false;
    engine.CreateObject("FarAway").AddComponent<MinimapArea>()->size = {4, 4};
    engine.Find("FarAway")->transform().SetPosition({10, 0, 400});
    auto areas = radar->Areas();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_FALSE(areas[0].filled);
    // Corners from the near left, half a pixel a metre: 10 m by 5 m across the middle at 20 px north.
    const Vector2 northUp[4] = {{-5, 17.5f}, {5, 17.5f}, {5, 22.5f}, {-5, 22.5f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(areas[0].corners[i].x, northUp[i].x, 1e-3);
        EXPECT_NEAR(areas[0].corners[i].y, northUp[i].y, 1e-3);
    }
    player.transform().SetEulerAngles({0, 90, 0});  // facing east: the field is on the left, long side up
    areas = radar->Areas();
    ASSERT_EQ(areas.size(), 1u);
    // The same quarter turn takes the near left corner from (-5, 17.5) to (-17.5, -5); it keeps
    // its place in the array.
    EXPECT_NEAR(areas[0].corners[0].x, -17.5f, 1e-3);
    EXPECT_NEAR(areas[0].corners[0].y, -5, 1e-3);
    area.active = false;
    EXPECT_TRUE(radar->Areas().empty());
}

}  // namespace
}  // namespace furrow::test
