/*
 * Moves one car along its lane in fixed steps, keeping its distance to whatever is ahead. Each
 * step asks ClearAhead for the free distance, turns it into a speed the car can still brake from,
 * and advances along; PlaceAt then derives position and rotation from that value. A car that has
 * waited too long or reached the end goes through Rejoin, for which the director picks a place.
 * Speeds are kept in km/h but distances and accelerations in metres and seconds, hence the
 * conversion factor.
 */
#include "traffic/TrafficCar.h"

#include "platform/engine/Engine.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "traffic/TrafficDirector.h"
#include "traffic/TrafficLane.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace furrow {

namespace {
constexpr float kKmhPerMetrePerSecond = 3.6f;
// Below this a car counts as standing, so its wait is timed even while it creeps.
constexpr float kStoppedKmh = 0.5f;
constexpr const char* kPlayerTag = "Player";
}  // namespace

void TrafficCar::SetDirector(TrafficDirector* director) { director_ = director; }

void TrafficCar::PlaceAt(float where) {
    const TrafficLane* road = lane.get();
    if (road == nullptr) return;
    // The clamped value is what gets stored, so after this call along lies within the lane.
    along = std::clamp(where, 0.f, road->length());
    transform().SetPosition(road->PointAt(along));
    transform().SetRotation(Quaternion::LookRotation(road->DirectionAt(along)));
}

float TrafficCar::ClearAhead() const {
    const TrafficLane* road = lane.get();
    // One metre past lookAhead stands for a free lane: with 45 it is 46, which fails the clear <=
    // lookAhead tests in FixedUpdate.
    float nearest = lookAhead + 1;
    if (road == nullptr) return nearest;
    const auto consider = [&](float otherAlong) {
        const float ahead = otherAlong - along;
        // Things level with the car or behind it do not hold it up.
        if (ahead > 0 && ahead < nearest) nearest = ahead;
    };
    // Whatever stands on this lane's line blocks it, a car of another lane
    // that has just joined it too; half a car's width beyond the line still does.
    const float blocks = road->halfWidth + 1.2f;
    // World positions are gathered, not along values, because a car of another lane measures along
    // on its own lane.
    std::vector<Vector3> others;
    if (const TrafficDirector* director = director_.get())
        for (const Ref<TrafficCar>& ref : director->shown())
            if (const TrafficCar* other = ref.get();
                other != nullptr && other != this && other->gameObject().activeInHierarchy())
                others.push_back(other->transform().position());
    for (const GameObject* player : engine().FindGameObjectsWithTag(kPlayerTag))
        others.push_back(player->transform().position());
    for (const Vector3& position : others)
        if (const TrafficLane::Place place = road->Locate(position); place.aside <= blocks) consider(place.along);
    // At a give-way line: wait while the lane joined has traffic coming.
    if (const TrafficLane* main = road->yieldTo.get(); main != nullptr && along <= road->yieldAt) {
        // The give-way line projected onto the main lane. With a join at 100, a yieldClear of 25
        // and a gap of 10, anything on that lane between 75 and 110 makes this car wait.
        const float join = main->Locate(road->PointAt(road->yieldAt)).along;
        // The obstacle is set one gap past the line, so that the usual stopping rule brings the
        // car to rest at yieldAt itself.
        for (const Vector3& position : others)
            if (const TrafficLane::Place place = main->Locate(position); place.aside <= main->halfWidth + 1.2f &&
                                                                         place.along > join - road->yieldClear &&
                                                                         place.along < join + gap)
                consider(road->yieldAt + gap);
    }
    return nearest;
}

void TrafficCar::FixedUpdate() {
    const TrafficLane* road = lane.get();
    if (road == nullptr) return;
    const float dt = time().deltaTime;
    const float clear = ClearAhead();
    // The speed from which the car still stops `gap` short of what is ahead.
    float wanted = cruiseSpeed;
    // Follows from v squared = 2 * braking * distance. With braking 7, gap 10 and 24 metres clear,
    // 14 metres remain: sqrt(196) is 14 m/s, or 50.4 km/h, so a cruiseSpeed of 40 still holds.
    if (clear <= lookAhead)
        wanted = std::min(wanted, std::sqrt(2 * braking * std::max(0.f, clear - gap)) * kKmhPerMetrePerSecond);
    const float change = (wanted > speed_ ? acceleration : braking) * kKmhPerMetrePerSecond * dt;
    speed_ = Mathf::MoveTowards(speed_, wanted, change);
    // Within the gap the car stands at once instead of braking down.
    if (clear <= gap) speed_ = 0;

    // The second test keeps a car that is just pulling away on a free road from counting as held
    // up.
    const bool held = speed_ < kStoppedKmh && wanted < cruiseSpeed;
    waited_ = held ? waited_ + dt : 0;
    if (waited_ >= maxWait) {
        Rejoin();
        return;
    }
    float next = along + speed_ / kKmhPerMetrePerSecond * dt;
    // Never closer than the gap, whatever the step.
    if (clear <= lookAhead) next = std::min(next, along + std::max(0.f, clear - gap));
    if (next >= road->length()) {
        Rejoin();
        return;
    }
    PlaceAt(next);
}

void TrafficCar::Rejoin() {
    const TrafficLane* road = lane.get();
    const TrafficDirector* director = director_.get();
    // Without a director the car goes to 0, the lane's start, with no check for others there.
    const float place = director != nullptr && road != nullptr ? director->ClearPlace(*road, *this) : 0.f;
    // A full lane keeps the car where it is, to try again.
    waited_ = 0;
    // The wait was cleared above, so a car still held up asks again after another maxWait seconds,
    // not on the next step.
    if (place < 0) {
        speed_ = 0;
        return;
    }
    log().Info("Traffic: " + gameObject().name() + " rejoins its lane " + std::to_string(int(place)) +
               " m from the start");
    speed_ = 0;
    PlaceAt(place);
}

void TrafficCar::OnTriggerEnter(Collider& other) {
    const GameObject& hit = other.gameObject();
    // The tag is looked for on the collider's own object, not on its parents.
    const GameObject* body = hit.CompareTag(kPlayerTag) ? &hit : nullptr;
    if (body == nullptr) return;
    if (TrafficDirector* director = director_.get()) director->CountCollision(*this, *body);
    else log().Info("Traffic: " + body->name() + " ran into " + gameObject().name());
}

FURROW_REGISTER(TrafficCar, [](auto& t) {
    t.Field("lane", &TrafficCar::lane);
    t.Field("cruiseSpeed", &TrafficCar::cruiseSpeed);
    t.Field("gap", &TrafficCar::gap);
    t.Field("lookAhead", &TrafficCar::lookAhead);
    t.Field("acceleration", &TrafficCar::acceleration);
    t.Field("braking", &TrafficCar::braking);
    t.Field("maxWait", &TrafficCar::maxWait);
    t.Field("along", &TrafficCar::along);
    t.ReadOnly("speed", &TrafficCar::speed);
    t.ReadOnly("waited", &TrafficCar::waited);
});

}  // namespace furrow
