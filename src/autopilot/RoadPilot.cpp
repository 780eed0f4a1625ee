/*
 * Turns the state of the road scene into input events, one frame at a time. Decide first looks for
 * a dialog button to click and returns that click alone. Otherwise it lets Drive fill a map of
 * wanted controls and emits an event for each control whose state differs from held_. Drive picks
 * an aim point and a target speed from the lane, the traffic and the bay, then turns them into
 * pedal and steering switches. The caller must apply what Decide returns, since held_ and lastTap_
 * are updated as if it had.
 */
#include "autopilot/RoadPilot.h"

#include "driving/Velk_Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/Button.h"
#include "platform/vehicles/CarController.h"
#include "road/ParkingBay.h"
#include "road/RoadScene.h"
#include "session/GamePlayHandlerNew.h"
#include "traffic/TrafficCar.h"
#include "traffic/TrafficLane.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace furrow {

namespace {
constexpr int kTapRepeatFrames = 30;
constexpr float kLookAhead = 9;      // metres along the path the steering aims at
constexpr float kSteerDeadZone = 2;  // degrees
constexpr float kKeepBehind = 16;    // metres, centre to centre, to the car ahead
constexpr float kFollowFrom = 40;    // metres: closer than this the car ahead sets the speed
constexpr float kBayApproach = 30;   // metres before the bay where the pilot leaves the lane

bool CallsMethod(const Button& button, std::string_view method) {
    for (const ClickBinding& binding : button.onClick())
        if (binding.method == method) return true;
    return false;
}

float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

// Signed angle from the car's heading to `toward`, degrees, right positive.
float Bearing(const Transform& car, Vector3 toward) {
    const Vector3 f = car.forward();
    // Works in the ground plane, ignoring height: heading (0, 0, 1) and `toward` (1, 0, 1) give
    // atan2(1, 1), 45 degrees to the right. A zero `toward` gives 0, so no steering.
    return Degrees(std::atan2(f.z * toward.x - f.x * toward.z, f.x * toward.x + f.z * toward.z));
}

// The lane the car drives in: the nearest one that runs its way.
const TrafficLane* LaneOf(Engine& engine, const Transform& car) {
    const TrafficLane* best = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    for (const TrafficLane* lane : engine.FindObjectsOfType<TrafficLane>()) {
        const TrafficLane::Place place = lane->Locate(car.position());
        // A negative dot product means the lane runs against the car. When no lane is left the
        // result is null, and Drive heads straight for the destination.
        if (Vector3::Dot(lane->DirectionAt(place.along), car.forward()) < 0) continue;
        if (place.aside < nearest) nearest = place.aside, best = lane;
    }
    return best;
}
}  // namespace

std::pair<float, float> RoadPilot::TrafficAhead(Engine& engine, const TrafficLane& lane, float along) {
    std::pair<float, float> nearest{std::numeric_limits<float>::infinity(), 0.f};
    for (const TrafficCar* car : engine.FindObjectsOfType<TrafficCar>()) {
        const TrafficLane::Place place = lane.Locate(car->transform().position());
        const float ahead = place.along - along;
        // The extra 1.5 also counts cars that stand partly outside the lane. With no car ahead the
        // gap stays infinite, which keeps Drive from slowing down.
        if (place.aside <= lane.halfWidth + 1.5f && ahead > 0 && ahead < nearest.first) nearest = {ahead, car->speed()};
    }
    return nearest;
}

std::vector<InputEvent> RoadPilot::Decide(Engine& engine, int frame) {
    std::vector<InputEvent> inputs;
    const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine);
    // After a click at frame 100 the next one can come at frame 130, and the pilot goes on driving
    // in between. lastTap_ starts far below zero so that the first click need not wait.
    if (session != nullptr && frame - lastTap_ >= kTapRepeatFrames)
        for (Button* button : engine.FindObjectsOfType<Button>())
            if (button->clickable() && button->gameObject().activeInHierarchy() &&
                CallsMethod(*button, "OkButtonClicked")) {
                lastTap_ = frame;
                // Leaves held_ as it is: pedals that are down stay down through this frame and are
                // compared again in the next.
                return {InputEvent{frame, InputEvent::Kind::Click, ObjectPath(button->gameObject()), true}};
            }

    std::map<DriveControl, bool> want;
    const Velk_Camera* camera = engine.FindObjectOfType<Velk_Camera>();
    const GameObject* vehicle = camera != nullptr ? camera->playerCar.get() : nullptr;
    const CarController* car = vehicle != nullptr ? vehicle->GetComponent<CarController>() : nullptr;
    const RoadScene* road = engine.FindObjectOfType<RoadScene>();
    const GameObject* goal = road != nullptr ? road->destination() : nullptr;
    const GameObject* controls = camera != nullptr ? camera->VelkCanvas.get() : nullptr;
    const bool driving =
        session != nullptr && !session->ended() && controls != nullptr && controls->activeInHierarchy();
    if (driving && car != nullptr && goal != nullptr) Drive(engine, *car, *goal, want);
    for (DriveControl control :
         {DriveControl::Gas, DriveControl::Brake, DriveControl::Left, DriveControl::Right, DriveControl::Handbrake}) {
        // A control Drive did not set is inserted here as false. So when driving ends, `want` is
        // empty and whatever is still held gets released.
        const bool down = want[control];
        if (held_[control] == down) continue;
        held_[control] = down;
        inputs.push_back({frame, InputEvent::Kind::Control, DriveControlName(control), down});
    }
    return inputs;
}

void RoadPilot::Drive(Engine& engine, const CarController& car, const GameObject& goal,
                      std::map<DriveControl, bool>& want) {
    const Transform& t = car.transform();
    const TrafficLane* lane = LaneOf(engine, t);
    const Vector3 at = t.position();
    const Vector3 destination = goal.transform().position();
    const ParkingBay* bay = goal.GetComponent<ParkingBay>();

    float wanted = kCruiseKmh;
    Vector3 aim = destination;
    if (lane != nullptr) {
        const float along = lane->Locate(at).along;
        const float goalAlong = lane->Locate(destination).along;
        aim = lane->PointAt(along + kLookAhead);
        const auto [gap, speed] = TrafficAhead(engine, *lane, along);
        // A car 30 m ahead with speed 20 allows 20 + (30 - 16) = 34, so the gap closes ever more
        // slowly; at 16 m or less the target is 0.
        if (gap < kFollowFrom) wanted = std::min(wanted, gap <= kKeepBehind ? 0.f : speed + (gap - kKeepBehind));
        if (bay != nullptr && goalAlong - along < kBayApproach) {
            // Off the lane into the bay, lined up along it, slowly.
            const Vector3 line = goal.transform().forward();
            const Vector3 entry = destination - line * 8;
            // Distance left measured along the bay's own direction, not the lane's; it turns
            // negative beyond the bay's centre.
            const float toGo = Vector3::Dot(destination - at, line);
            // Aims first at a point 6 m before the bay's centre, then, from 7 m on, at one 6 m
            // beyond it, so that the aim stays ahead of the car while it straightens.
            aim = toGo > 7 ? entry + line * 2 : destination + line * (kLookAhead - 3);
            // Slows with the distance: full parking speed from 9.6 m out, 14 * 0.7 = 9.8 at 6 m,
            // and 0 from the last metre on.
            wanted = std::min(wanted, toGo > 1 ? kParkingKmh * Mathf::Clamp01(0.2f + toGo / 12) : 0.f);
        }
    }
    Vector3 toward = aim - at;
    toward.y = 0;
    const float bearing = Bearing(t, toward);
    // Within 2 degrees either way both directions are released, which keeps the steering from
    // flicking left and right on a straight.
    want[DriveControl::Right] = bearing > kSteerDeadZone;
    want[DriveControl::Left] = bearing < -kSteerDeadZone;
    const float speed = car.signedSpeed();
    if (wanted <= 0) {
        // Stopped and held: the back pedal at a standstill would reverse.
        want[DriveControl::Handbrake] = true;
        want[DriveControl::Brake] = speed > 3;
        want[DriveControl::Left] = want[DriveControl::Right] = false;
        // Gas was never set on this path, so Decide releases it.
        return;
    }
    // Between the two limits neither pedal is pressed: at a target of 60 the gas goes on below 59
    // and the brake above 64, so they do not alternate.
    want[DriveControl::Gas] = speed < wanted - 1;
    want[DriveControl::Brake] = speed > wanted + 4;
}

}  // namespace furrow
