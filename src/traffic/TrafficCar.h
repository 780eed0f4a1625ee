#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

class TrafficDirector;
class TrafficLane;

// A car of the road's traffic. It drives along its lane at its cruising
// speed, slows to keep `gap` metres (centre to centre) behind whatever is
// ahead in the lane, another car or the player, and stops for it. A car held
// up for `maxWait` seconds, or at its lane's end, leaves and comes back at the
// first clear place from the lane's start, so no lane stays blocked.
class TrafficCar : public Component {
    FURROW_COMPONENT(TrafficCar)

public:
    Ref<TrafficLane> lane;
    float cruiseSpeed = 40;     // km/h
    float gap = 10;             // metres
    float lookAhead = 45;       // metres; nothing further ahead slows the car
    float acceleration = 2.5f;  // m/s^2
    float braking = 7;          // m/s^2
    float maxWait = 8;          // seconds
    float along = 0;            // where it is on its lane, metres from the start

    float speed() const { return speed_; }  // km/h
    float waited() const { return waited_; }

    void SetDirector(TrafficDirector* director);
    // Puts the car on its lane, `along` metres from the start, facing its way.
    void PlaceAt(float along);
    // Distance to the nearest car or player ahead in the lane; above lookAhead when there is none.
    float ClearAhead() const;

    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Rejoin();

    Ref<TrafficDirector> director_;
    float speed_ = 0;
    float waited_ = 0;
};

}  // namespace furrow
