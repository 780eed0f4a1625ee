#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"

#include <string>
#include <vector>

namespace furrow {

class GameObject;
class Text;
class TrafficCar;
class TrafficLane;

// The road's traffic: of the scene's cars it shows as many as the traffic
// setting asks for (none, light, heavy), spreads them along their lanes, away
// from where the player starts, counts them in the HUD and counts the player's
// knocks into them.
class TrafficDirector : public Component {
    FURROW_COMPONENT(TrafficDirector)

public:
    enum Density { None = 0, Light = 1, Heavy = 2 };

    std::vector<Ref<TrafficCar>> cars;          // every car the road can show, the first ones shown first
    std::vector<int> carsPerDensity{0, 6, 14};  // how many for none, light, heavy
    int density = None;
    Ref<Text> countText;
    Vector3 keepClear;           // where the player starts
    float keepClearRadius = 30;  // metres around keepClear that start empty

    int collisions() const { return collisions_; }
    int shownCount() const;
    const std::vector<Ref<TrafficCar>>& shown() const { return shown_; }

    // Shows the cars of a density (an unknown one is none, with a log line).
    void ShowDensity(int density);
    // The first place from the lane's start with nothing within a car's gap
    // around it; below 0 when the lane is full.
    float ClearPlace(const TrafficLane& lane, const TrafficCar& car) const;
    void CountCollision(const TrafficCar& car, const GameObject& player);

    void Start() override;

    static std::string CountLabel(int cars);

private:
    void Spread();
    void ShowCount();

    std::vector<Ref<TrafficCar>> shown_;
    int collisions_ = 0;
};

}  // namespace furrow
