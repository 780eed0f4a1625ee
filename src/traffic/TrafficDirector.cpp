/*
 * Chooses how many of the listed cars are active and where they begin, and serves them while they
 * drive. ShowDensity activates the first cars, makes itself their director, collects them in
 * shown_, spreads them over their lanes and updates the label. The cars then read shown_ to find
 * one another and call ClearPlace and CountCollision, so shown_ has to match the active cars.
 */
#include "traffic/TrafficDirector.h"

#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/ui/Text.h"
#include "traffic/TrafficCar.h"
#include "traffic/TrafficLane.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace furrow {

namespace {
// How far apart the places a rejoining car is offered are tried.
constexpr float kPlaceStep = 5;
}  // namespace

std::string TrafficDirector::CountLabel(int count) {
    if (count == 0) return "Traffic: none";
    return "Traffic: " + std::to_string(count) + (count == 1 ? " car" : " cars");
}

int TrafficDirector::shownCount() const {
    // Unset references are left out, so the result can be below the size of shown_.
    return int(std::count_if(shown_.begin(), shown_.end(), [](const Ref<TrafficCar>& car) { return bool(car); }));
}

void TrafficDirector::ShowDensity(int wanted) {
    if (wanted < 0 || wanted >= int(carsPerDensity.size())) {
        log().Info("TrafficDirector: traffic " + std::to_string(wanted) + " is not none, light or heavy; none is used");
        wanted = None;
    }
    density = wanted;
    // Limited to the cars there are: 14 wanted with 10 listed gives 10. carsPerDensity needs at
    // least its first entry, since an unknown density falls back to index 0.
    const std::size_t count = std::size_t(std::clamp(carsPerDensity[std::size_t(wanted)], 0, int(cars.size())));
    shown_.clear();
    for (std::size_t i = 0; i < cars.size(); ++i) {
        TrafficCar* car = cars[i].get();
        // A null entry still uses up its index: with 6 wanted and one null among the first 6, 5
        // are shown and 1 is logged as missing.
        if (car == nullptr) continue;
        // Cars past the count are switched off here, so a lower density can follow a higher one.
        car->gameObject().SetActive(i < count);
        if (i >= count) continue;
        car->SetDirector(this);
        shown_.push_back(car);
    }
    if (shown_.size() < count)
        log().Info("TrafficDirector: " + std::to_string(count - shown_.size()) + " of the traffic's cars are missing");
    Spread();
    ShowCount();
}

void TrafficDirector::Start() { ShowDensity(density); }

// Each lane's cars evenly apart along it, none where the player starts.
void TrafficDirector::Spread() {
    // Grouped first, because the spacing depends on how many cars share a lane. Cars without a
    // lane stay where they are.
    std::map<const TrafficLane*, std::vector<TrafficCar*>> byLane;
    for (const Ref<TrafficCar>& ref : shown_)
        if (TrafficCar* car = ref.get(); car != nullptr && car->lane) byLane[car->lane.get()].push_back(car);
    for (auto& [lane, laneCars] : byLane) {
        const float length = lane->length();
        for (std::size_t i = 0; i < laneCars.size(); ++i) {
            // The half step keeps cars off both ends: 3 cars on 300 metres get 50, 150 and 250.
            float along = length * (float(i) + 0.5f) / float(laneCars.size());
            const TrafficLane::Place start = lane->Locate(keepClear);
            // Applies to lanes that pass near the start. With the start at 140 and a radius of 30,
            // the second car, due at 150, moves to 140 + 30 + 1 = 171; adding i sets apart cars
            // moved from the same stretch.
            if (start.aside <= lane->halfWidth + keepClearRadius && std::fabs(along - start.along) < keepClearRadius)
                along = start.along + keepClearRadius + float(i);
            laneCars[i]->PlaceAt(std::min(along, length));
        }
    }
}

float TrafficDirector::ClearPlace(const TrafficLane& lane, const TrafficCar& car) const {
    const float length = lane.length();
    // Other cars are compared by their along on this lane, the player by straight distance, since
    // the player has no along value.
    for (float along = 0; along <= length; along += kPlaceStep) {
        const Vector3 spot = lane.PointAt(along);
        bool clear = true;
        for (const Ref<TrafficCar>& ref : shown_) {
            const TrafficCar* other = ref.get();
            if (other == nullptr || other == &car || other->lane.get() != &lane) continue;
            // Both gaps count: with two of 10, a place less than 20 metres from the other car is
            // refused.
            if (std::fabs(other->along - along) < other->gap + car.gap) clear = false;
        }
        for (const GameObject* player : engine().FindGameObjectsWithTag("Player"))
            if (Vector3::Distance(player->transform().position(), spot) < 2 * car.gap) clear = false;
        if (clear) return along;
    }
    return -1;
}

void TrafficDirector::CountCollision(const TrafficCar& car, const GameObject& player) {
    ++collisions_;
    log().Info("Traffic: " + player.name() + " ran into " + car.gameObject().name());
}

void TrafficDirector::ShowCount() {
    if (Text* label = countText.get()) label->SetText(CountLabel(shownCount()));
}

FURROW_REGISTER(TrafficDirector, [](auto& t) {
    t.Field("cars", &TrafficDirector::cars);
    t.Field("carsPerDensity", &TrafficDirector::carsPerDensity);
    t.Field("density", &TrafficDirector::density);
    t.Field("countText", &TrafficDirector::countText);
    t.Field("keepClear", &TrafficDirector::keepClear);
    t.Field("keepClearRadius", &TrafficDirector::keepClearRadius);
    t.ReadOnly("collisions", &TrafficDirector::collisions);
    t.ReadOnly("shownCount", &TrafficDirector::shownCount);
    t.Method("ShowDensity", &TrafficDirector::ShowDensity);
});

}  // namespace furrow
