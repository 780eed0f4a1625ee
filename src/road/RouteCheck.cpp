/*
 * Checks that the loaded route can be driven, by placing the vehicle and the destination on the
 * scene's traffic lanes. It relies on RoadScene and the chase camera having picked both already.
 */
#include "road/RouteCheck.h"

#include "driving/Velk_Camera.h"
#include "platform/engine/Engine.h"
#include "road/RoadScene.h"
#include "traffic/TrafficLane.h"

namespace furrow {

namespace {
// A destination this far beside a lane's line (a bay off the road) is still
// reached from it.
constexpr float kReachBeside = 6;
}  // namespace

std::string RouteProblem(Engine& engine) {
    const RoadScene* road = engine.FindObjectOfType<RoadScene>();
    if (road == nullptr) return "has no RoadScene";
    const GameObject* goal = road->destination();
    if (goal == nullptr) return "has no destination";
    const Velk_Camera* camera = engine.FindObjectOfType<Velk_Camera>();
    const GameObject* car = camera != nullptr ? camera->playerCar.get() : nullptr;
    if (car == nullptr) return "has no vehicle to drive";
    bool onLane = false;
    for (const TrafficLane* lane : engine.FindObjectsOfType<TrafficLane>()) {
        const TrafficLane::Place start = lane->Locate(car->transform().position());
        // Only lanes the vehicle stands on count as a start.
        if (start.aside > lane->halfWidth) continue;
        onLane = true;
        const TrafficLane::Place end = lane->Locate(goal->transform().position());
        // Both places are measured on the same lane, so a larger "along" means ahead. With a
        // halfWidth of 4, a goal up to 10 aside is accepted. One good lane is enough.
        if (end.aside <= lane->halfWidth + kReachBeside && end.along > start.along) return {};
    }
    if (!onLane) return car->name() + " starts on no lane";
    return "destination " + goal->name() + " lies beside no lane ahead of the start";
}

}  // namespace furrow
