#pragma once

#include "autopilot/InputEvent.h"
#include "platform/vehicles/DriveControl.h"

#include <map>
#include <vector>

namespace furrow {

class CarController;
class Engine;
class GameObject;
class TrafficLane;

// Drives the road scene's route as a careful player would, through the
// objective dialog's OK and the on-screen drive controls: along its lane to
// the route's destination (into the bay when parking), at a steady speed,
// slowing and stopping behind the traffic ahead so that it never runs into a
// car. It only hands out inputs; the caller applies them as a player's.
class RoadPilot {
public:
    static constexpr float kCruiseKmh = 60;
    static constexpr float kParkingKmh = 14;

    std::vector<InputEvent> Decide(Engine& engine, int frame);

private:
    void Drive(Engine& engine, const CarController& car, const GameObject& goal, std::map<DriveControl, bool>& want);
    // Metres to the nearest traffic car ahead in `lane`, and its speed.
    static std::pair<float, float> TrafficAhead(Engine& engine, const TrafficLane& lane, float along);

    std::map<DriveControl, bool> held_;
    int lastTap_ = -1000;
};

}  // namespace furrow
