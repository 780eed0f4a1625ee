/*
 * Drives cars along lanes in fixed ticks and checks where they end up. Road builds a lane, a
 * director and a count label; AddCar and AddPlayer put objects into that world. The director shows
 * and spreads the cars in the first tick, so a test sets the density, runs briefly and then calls
 * PlaceAt to choose the positions it needs.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/ui/Text.h"
#include "traffic/TrafficCar.h"
#include "traffic/TrafficDirector.h"
#include "traffic/TrafficLane.h"

#include <cmath>
#include <gtest/gtest.h>

namespace furrow::test {
namespace {

// A straight 300 m lane along +z, its director, and cars placed by hand.
struct Road {
    Road() {
        engine.log().SetEcho(false);
        Engine::ConstructionScope scope(engine);
        lane = engine.CreateObject("Lane").AddComponent<TrafficLane>();
        // The lane starts at z = 0 and runs straight, so a car's along equals its z; tests rely on
        // this when they compare a car with a world position.
        lane->points = {{2, 0, 0}, {2, 0, 300}};
        GameObject& hud = engine.CreateObject("Count");
        label = hud.AddComponent<Text>();
        director = engine.CreateObject("Traffic").AddComponent<TrafficDirector>();
        director->countText = label;
        director->keepClear = {100, 0, -100};  // nowhere near the lane
        director->keepClearRadius = 1;
    }
    TrafficCar* AddCar(float cruise) {
        Engine::ConstructionScope scope(engine);
        // The name is taken before the car joins the list, so the first is Car1, the name the log
        // checks look for.
        GameObject& o = engine.CreateObject("Car" + std::to_string(director->cars.size() + 1));
        o.SetTag("Traffic");
        Rigidbody* body = o.AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetKinematic(true);
        BoxCollider* box = o.AddComponent<BoxCollider>();
        box->SetTrigger(true);
        box->SetSize({2, 1.5f, 5});
        TrafficCar* car = o.AddComponent<TrafficCar>();
        car->lane = lane;
        car->cruiseSpeed = cruise;
        director->cars.emplace_back(car);
        return car;
    }
    GameObject& AddPlayer(Vector3 at) {
        Engine::ConstructionScope scope(engine);
        GameObject& o = engine.CreateObject("Player car");
        o.SetTag("Player");
        o.AddComponent<BoxCollider>()->SetSize({2, 1.5f, 5});
        o.transform().SetPosition(at);
        return o;
    }
    void Run(double seconds) {
        // Run(0.02) is exactly one tick. The time adds up in doubles, so rounding may give a
        // longer run one tick more.
        for (double t = 0; t < seconds; t += 0.02) engine.Tick(0.02);
    }

    Engine engine;
    TrafficLane* lane = nullptr;
    Text* label = nullptr;
    TrafficDirector* director = nullptr;
};

TEST(TrafficLane, PlacesAndLocatesAlongItsPieces) {
    Engine engine;
    Engine::ConstructionScope scope(engine);
    TrafficLane* lane = engine.CreateObject("Bend").AddComponent<TrafficLane>();
    lane->points = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};  // a right-angle turn
    EXPECT_FLOAT_EQ(lane->length(), 20);
    struct Case {
        float along;
        Vector3 point, direction;
    };
    // The two pieces are 10 m each: 15 is 5 m into the second, at (5, 0, 10) heading +x, while 99
    // is beyond the end and gives the last point and the last direction.
    for (const Case& c : {Case{0, {0, 0, 0}, {0, 0, 1}}, Case{5, {0, 0, 5}, {0, 0, 1}}, Case{15, {5, 0, 10}, {1, 0, 0}},
                          Case{99, {10, 0, 10}, {1, 0, 0}}}) {
        SCOPED_TRACE(c.along);
        EXPECT_LT(Vector3::Distance(lane->PointAt(c.along), c.point), 1e-4f);
        EXPECT_LT(Vector3::Distance(lane->DirectionAt(c.along), c.direction), 1e-4f);
    }
    // The nearest lane point is (7, 0, 10): 10 m of the first piece plus 7 of the second make 17
    // along, with 1.5 to the side. The lane holds that point but not one 3 m beside its first
    // piece.
    const TrafficLane::Place beside = lane->Locate({7, 0, 11.5f});
    EXPECT_NEAR(beside.along, 17, 1e-4);
    EXPECT_NEAR(beside.aside, 1.5, 1e-4);
    EXPECT_TRUE(lane->Holds({7, 0, 11.5f}));
    EXPECT_FALSE(lane->Holds({-3, 0, 5}));
}

TEST(TrafficCar, FollowsItsLaneAtItsCruisingSpeed) {
    Road road;
    TrafficCar* car = road.AddCar(36);  // 10 m/s
    road.director->carsPerDensity = {0, 1, 1};
    road.director->density = TrafficDirector::Light;
    road.Run(0.1);
    car->PlaceAt(10);
    road.Run(10);
    EXPECT_NEAR(car->speed(), 36, 0.01);
    // Four seconds to reach 36 km/h at 2.5 m/s^2, then cruising.
    EXPECT_NEAR(car->along, 10 + 10 * 10 - 20, 2);
    const Vector3 at = car->transform().position();
    EXPECT_NEAR(at.x, 2, 1e-3);
    EXPECT_NEAR(car->transform().forward().z, 1, 1e-3);
}

TEST(TrafficCar, KeepsItsDistanceBehindASlowerCar) {
    Road road;
    TrafficCar* slow = road.AddCar(20);
    TrafficCar* fast = road.AddCar(60);
    road.director->carsPerDensity = {0, 2, 2};
    road.director->density = TrafficDirector::Light;
    road.Run(0.02);
    // The fast car starts 40 m behind and would close at up to 40 km/h, about 11 m/s, so without
    // braking it would run into the slow one well within 30 s. The slow car covers at most 167 m,
    // to about 227, so neither reaches the lane's end, where along would start over.
    slow->PlaceAt(60);
    fast->PlaceAt(20);
    for (int second = 0; second < 30; ++second) {
        road.Run(1);
        ASSERT_GE(slow->along - fast->along, fast->gap - 0.01f) << "after " << second + 1 << " s";
    }
    EXPECT_NEAR(fast->speed(), slow->speed(), 1);
}

TEST(TrafficCar, StopsForThePlayerAndThenRejoinsInsteadOfBlockingTheLane) {
    Road road;
    TrafficCar* car = road.AddCar(50);
    car->maxWait = 8;
    road.director->carsPerDensity = {0, 1, 1};
    road.director->density = TrafficDirector::Light;
    road.Run(0.02);
    car->PlaceAt(100);
    // Half a metre off the lane's middle and 40 m ahead of the car, so 140 - along is the distance
    // between their centres along the lane.
    road.AddPlayer({2.5f, 0, 140});
    road.Run(6);
    EXPECT_GT(car->waited(), 0);
    // Stopped short of the player, not in it.
    EXPECT_FLOAT_EQ(car->speed(), 0);
    EXPECT_GE(140 - car->along, car->gap);
    EXPECT_LT(140 - car->along, car->gap + 3);
    // Held up for maxWait: it comes back at the lane's start and drives on.
    road.Run(car->maxWait + 0.1);
    EXPECT_TRUE(road.engine.log().Contains("Traffic: Car1 rejoins its lane 0 m from the start"));
    EXPECT_LT(car->along, 100);
    road.Run(3);
    EXPECT_GT(car->speed(), 0);
}

TEST(TrafficCar, AtItsLaneEndComesBackAtTheStart) {
    Road road;
    TrafficCar* car = road.AddCar(72);
    road.director->carsPerDensity = {0, 1, 1};
    road.director->density = TrafficDirector::Light;
    road.Run(0.02);
    car->PlaceAt(290);
    // From rest at 2.5 m/s^2 the last 10 m take about 2.8 s, so 3 s is just enough to pass the
    // end.
    road.Run(3);
    EXPECT_LT(car->along, 60);
    EXPECT_GT(car->speed(), 0);
}

TEST(TrafficCar, GivesWayAtAJunctionUntilTheLaneItJoinsIsClear) {
    Road road;
    // A side road from the left that turns onto the main lane at z = 100.
    TrafficLane* side = nullptr;
    {
        Engine::ConstructionScope scope(road.engine);
        side = road.engine.CreateObject("SideLane").AddComponent<TrafficLane>();
    }
    // The first piece is 58 m and the turn about 5.7 m, so the two lanes share their path from
    // about 63.7 on. The line at 55 lies at x = -5, 3 m before the turn.
    side->points = {{-60, 0, 96}, {-2, 0, 96}, {2, 0, 100}, {2, 0, 300}};
    side->yieldTo = road.lane;
    side->yieldAt = 55;
    TrafficCar* coming = road.AddCar(36);
    TrafficCar* joining = road.AddCar(36);
    joining->lane = side;
    road.director->carsPerDensity = {0, 2, 2};
    road.director->density = TrafficDirector::Light;
    road.Run(0.02);
    coming->PlaceAt(70);
    joining->PlaceAt(50);
    road.Run(3);
    // The main lane's car passes first; the joining one waits at its line.
    EXPECT_LE(joining->along, side->yieldAt + 0.01f);
    EXPECT_GT(joining->along, side->yieldAt - 3);
    EXPECT_FLOAT_EQ(joining->speed(), 0);
    road.Run(10);
    // 75 along is past the merge. The two lanes measure along from different starts, so the gap
    // between the cars is compared by z.
    EXPECT_GT(joining->along, side->yieldAt + 20);
    EXPECT_GT(coming->transform().position().z - joining->transform().position().z, joining->gap - 0.01f);
}

TEST(TrafficDirector, ShowsAsManyCarsAsTheTrafficAsksAndCountsThem) {
    struct Case {
        int density, shown;
        const char* label;
    };
    for (const Case& c :
         {Case{TrafficDirector::None, 0, "Traffic: none"}, Case{TrafficDirector::Light, 6, "Traffic: 6 cars"},
          Case{TrafficDirector::Heavy, 14, "Traffic: 14 cars"}, Case{7, 0, "Traffic: none"}}) {
        SCOPED_TRACE(c.density);
        Road road;
        // 16 cars are more than the largest expected count, 14, so the pool does not limit what is
        // shown. The setting 7, which has no count of its own, shows none.
        for (int i = 0; i < 16; ++i) road.AddCar(40);
        road.director->density = c.density;
        road.Run(0.02);
        EXPECT_EQ(road.director->shownCount(), c.shown);
        // The tag search finds just the shown cars, although all 16 carry the tag.
        EXPECT_EQ(int(road.engine.FindGameObjectsWithTag("Traffic").size()), c.shown);
        EXPECT_EQ(road.label->text(), c.label);
        // Spread along the lane, no two on one spot.
        for (const Ref<TrafficCar>& a : road.director->shown())
            for (const Ref<TrafficCar>& b : road.director->shown())
                if (a.get() != b.get()) {
                    EXPECT_GT(std::fabs(a->along - b->along), 10);
                }
    }
}

TEST(TrafficDirector, LeavesWhereThePlayerStartsEmpty) {
    Road road;
    for (int i = 0; i < 6; ++i) road.AddCar(40);
    // The circle is centred on the lane and covers z from -5 to 55, so the six cars have to fit
    // into the remaining 245 m.
    road.director->keepClear = {2, 0, 25};
    road.director->keepClearRadius = 30;
    road.director->density = TrafficDirector::Light;
    road.Run(0.02);
    for (const Ref<TrafficCar>& car : road.director->shown())
        EXPECT_GE(Vector3::Distance(car->transform().position(), {2, 0, 25}), 30) << car->gameObject().name();
}

TEST(TrafficDirector, CountsThePlayerRunningIntoACar) {
    Road road;
    TrafficCar* car = road.AddCar(0);
    road.director->carsPerDensity = {0, 1, 1};
    road.director->density = TrafficDirector::Light;
    road.Run(0.02);
    car->PlaceAt(150);
    GameObject& player = road.AddPlayer({2, 0, 100});
    road.Run(0.1);
    EXPECT_EQ(road.director->collisions(), 0);
    // Both boxes are 5 m long: the player now spans z 145.5 to 150.5 and the car, which cruises at
    // 0, spans 147.5 to 152.5. The run takes several ticks but adds one collision, so a lasting
    // contact is not counted again.
    player.transform().SetPosition({2, 0, 148});
    road.Run(0.1);
    EXPECT_EQ(road.director->collisions(), 1);
    EXPECT_TRUE(road.engine.log().Contains("Traffic: Player car ran into Car1"));
}

}  // namespace
}  // namespace furrow::test
