#include "autopilot/Autopilot.h"

#include "farm/BundleCollector.h"
#include "farm/FieldTask.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/minimap/MinimapMarker.h"
#include "farm/tractorScript.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/vehicles/CarController.h"
#include "platform/vehicles/DrivenCar.h"
#include "platform/vehicles/MobileButtonPanel.h"
#include "session/FuelSystem.h"
#include "session/GameCompleteScript.h"
#include "session/GamePlayHandlerNew.h"
#include "session/SessionTags.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

namespace furrow {

namespace {

constexpr int kTapRepeatFrames = 60;    // a button that stays up is tapped again after a second
constexpr float kSteerDeadZone = 6;     // degrees either side of straight ahead
constexpr float kTurnSlowly = 20;       // degrees off: let the pedal go above the turning speed
constexpr float kTurningSpeed = 8;      // km/h
constexpr float kBrakeForTurn = 40;     // degrees off: brake above the turning speed
// A goal this far behind and this close is inside the turning circle: back
// up, the nose swinging towards it, until it is nearly ahead.
constexpr float kBackUpBearing = 100, kBackedUpBearing = 30;
constexpr float kBackUpDistance = 8, kBackedUpDistance = 14;
constexpr float kDegrees = 57.2957795f;
constexpr float kWorkSpeed = 12;        // km/h over the field
constexpr float kLookAhead = 6;         // metres
constexpr float kNarrowTool = 0.5f;     // metres either side of a machine working with its own body
constexpr float kBehindPenalty = 50;    // metres an item behind the working point counts extra
constexpr float kVisited = 3;           // metres from a mission place that count as there

// What the buttons a player taps call: the objective's OK and the task buttons.
constexpr const char* kTaskMethods[] = {"plowDown",         "startSpray",           "startCuttingGreen",
                                        "startBundleMaker", "startCollectingBundle", "Start_Harvester",
                                        "ActivateBundles",  "ActivateBundlesInTrolly"};
constexpr const char* kSwitchMachine = "counterController";  // the machine switch button
constexpr const char* kGateTags[] = {"Crop Gate", "BushesGate", "SunFlowerGate"};
// Field items, and the bales that only a collector picks up.
constexpr const char* kItemTags[] = {"Flower", "Crop", "SunFlower", "GreenField"};
constexpr const char* kBaleTag = "Finish";

bool CallsOneOf(const Button& button, std::initializer_list<std::string_view> methods) {
    for (const ClickBinding& binding : button.onClick())
        for (std::string_view method : methods)
            if (binding.method == method) return true;
    return false;
}

bool IsTaskButton(const Button& button) {
    for (const char* method : kTaskMethods)
        if (CallsOneOf(button, {method})) return true;
    return false;
}

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

// Degrees the machine turns to face `to` (right positive), seen along its
// heading or, reversing, against it.
float Bearing(const Transform& t, Vector3 to, bool fromTail) {
    const float sign = fromTail ? -1.f : 1.f;
    return std::atan2(sign * Vector3::Dot(to, Flat(t.right())), sign * Vector3::Dot(to, Flat(t.forward()))) * kDegrees;
}

// The nearest shown object with one of the tags; items ahead count as nearer
// than items behind, which makes the machine work a row to its end.
template <class Tags>
GameObject* NearestWithTag(Engine& engine, const Transform& car, Vector3 from, const Tags& tags) {
    GameObject* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (const char* tag : tags)
        for (GameObject* object : engine.FindGameObjectsWithTag(tag)) {
            if (!object->activeInHierarchy()) continue;
            const Vector3 to = Flat(object->transform().position() - from);
            const float off = std::fabs(Bearing(car, to, false)) / 180.f;
            const float cost = to.magnitude() * (1 + 2 * off);
            if (cost < bestCost) bestCost = cost, best = object;
        }
    return best;
}

// Where the machine does its work: its shown field task (a hitched or built-in
// implement), else the machine itself; and half the width it works.
std::pair<Vector3, float> WorkingPoint(const CarController& car) {
    const FieldTask* task = car.gameObject().GetComponentInChildren<FieldTask>();
    const Transform& tool = (task != nullptr ? task->transform() : car.transform());
    const BoxCollider* box = tool.gameObject().GetComponent<BoxCollider>();
    return {tool.position(), box != nullptr ? box->size().x / 2 : kNarrowTool};
}

// Whether the machine's shown field task picks up bales: only a collector
// goes for them; a baler leaves the bales it drops (and the one it carries)
// where they are.
bool CollectsBales(const CarController& car) {
    return dynamic_cast<const BundleCollector*>(car.gameObject().GetComponentInChildren<FieldTask>()) != nullptr;
}

// The next item for the working point: the nearest ahead, where one beside
// the line of travel but within the working width costs nothing extra, so a
// row is worked to its end before the machine turns.
GameObject* NextItem(Engine& engine, const CarController& machine, Vector3 from, float halfWidth) {
    GameObject* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    const Transform& car = machine.transform();
    const Vector3 forward = Flat(car.forward()), right = Flat(car.right());
    auto consider = [&](const char* tag) {
        for (GameObject* object : engine.FindGameObjectsWithTag(tag)) {
            if (!object->activeInHierarchy()) continue;
            const Vector3 to = Flat(object->transform().position() - from);
            const float along = Vector3::Dot(to, forward);
            const float aside = std::max(0.f, std::fabs(Vector3::Dot(to, right)) - halfWidth);
            const float cost = std::fabs(along) + 3 * aside + (along < 0 ? kBehindPenalty : 0);
            if (cost < bestCost) bestCost = cost, best = object;
        }
    };
    for (const char* tag : kItemTags) consider(tag);
    if (CollectsBales(machine)) consider(kBaleTag);
    return best;
}

// A fuel station's own marker: the station is only a goal when the tank runs low.
bool PartOfFuelStation(const GameObject& object) {
    for (const GameObject* up = &object; up != nullptr; up = up->parent())
        if (up->CompareTag(SessionTags::Fuel)) return true;
    for (const Transform* child : object.transform().children())
        if (child->gameObject().CompareTag(SessionTags::Fuel)) return true;
    return false;
}

bool Hitched(const tractorScript& hitch) {
    const GameObject* shown = hitch.ToDeactiveObj.get();
    return shown != nullptr && shown->activeInHierarchy();
}

// A tractor with no implement shown and none parked to hitch cannot do the
// level's work: the player switches to the other machine.
bool NeedsOtherMachine(Engine& engine, const CarController& car) {
    const tractorScript* hitch = car.gameObject().GetComponentInChildren<tractorScript>();
    if (hitch == nullptr || Hitched(*hitch)) return false;
    for (const char* tag : tractorScript::kSlotTags)
        for (const GameObject* parked : engine.FindGameObjectsWithTag(tag))
            if (parked->activeInHierarchy()) return false;
    return true;
}

} // namespace

std::vector<InputEvent> Autopilot::Decide(Engine& engine, int frame) {
    std::vector<InputEvent> inputs;
    CarController* car = DrivenCar(engine);
    if (std::optional<InputEvent> tap = TapNextButton(engine, frame, car != nullptr && NeedsOtherMachine(engine, *car)))
        inputs.push_back(*tap);

    std::map<DriveControl, bool> want;
    const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine);
    if (car != nullptr && (session == nullptr || !session->ended()))
        if (const std::optional<Goal> goal = NextGoal(engine, *car)) Steer(*car, *goal, want);

    for (DriveControl control : {DriveControl::Gas, DriveControl::Brake, DriveControl::Left, DriveControl::Right}) {
        const bool down = want[control];
        if (held_[control] == down) continue;
        held_[control] = down;
        inputs.push_back({frame, InputEvent::Kind::Control, DriveControlName(control), down});
    }
    return inputs;
}

std::vector<InputEvent> Autopilot::ReleaseAll(int frame) {
    std::vector<InputEvent> inputs;
    for (auto& [control, down] : held_)
        if (down) inputs.push_back({frame, InputEvent::Kind::Control, DriveControlName(control), down = false});
    return inputs;
}

std::optional<InputEvent> Autopilot::TapNextButton(Engine& engine, int frame, bool switchMachine) {
    const FuelSystem* fuel = FuelSystem::instance(engine);
    const bool lowFuel = fuel != nullptr && fuel->startFuel < kLowFuel * fuel->maxFuel / 100;
    for (Button* button : engine.FindObjectsOfType<Button>()) {
        if (!button->clickable()) continue;
        const bool task = IsTaskButton(*button);
        if (task && button->toggled()) continue;  // its task runs: a tap would stop it
        if (!task && !CallsOneOf(*button, {"OkButtonClicked"}) && !(lowFuel && CallsOneOf(*button, {"PaidRefill"})) &&
            !(switchMachine && CallsOneOf(*button, {kSwitchMachine})))
            continue;
        const std::string path = ObjectPath(button->gameObject());
        const auto last = lastTap_.find(path);
        if (last != lastTap_.end() && frame - last->second < kTapRepeatFrames) continue;
        lastTap_[path] = frame;
        if (task) taskStarted_ = true;
        return InputEvent{frame, InputEvent::Kind::Click, path, true};
    }
    return std::nullopt;
}

std::optional<Autopilot::Goal> Autopilot::NextGoal(Engine& engine, const CarController& car) {
    const Transform& t = car.transform();
    const Vector3 at = t.position();
    if (const FuelSystem* fuel = FuelSystem::instance(engine); fuel != nullptr && fuel->maxFuel > 0) {
        const float percent = 100 * fuel->startFuel / fuel->maxFuel;
        refuelling_ = percent < kLowFuel || (refuelling_ && percent < kFullEnough);
        if (refuelling_)
            if (GameObject* station = NearestWithTag(engine, t, at, std::initializer_list<const char*>{SessionTags::Fuel}))
                return Goal{station->transform().position(), at, GoalKind::Pass};
    }
    // A tractor without a shown implement goes to fetch one.
    const tractorScript* hitch = car.gameObject().GetComponentInChildren<tractorScript>();
    if (hitch != nullptr && !Hitched(*hitch))
        if (GameObject* implement = NearestWithTag(engine, t, at, tractorScript::kSlotTags))
            return Goal{implement->transform().position(), hitch->transform().position(), GoalKind::Hitch};
    if (!taskStarted_)
        if (GameObject* gate = NearestWithTag(engine, t, at, kGateTags))
            return Goal{gate->transform().position(), at, GoalKind::Pass};
    const auto [work, halfWidth] = WorkingPoint(car);
    if (GameObject* item = NextItem(engine, car, work, halfWidth))
        return Goal{item->transform().position(), work, GoalKind::Work, halfWidth};
    // The mission's next place on the minimap (the harvester's pipe, the silo,
    // the barn), or the finish gate of a level without one.
    float nearest = std::numeric_limits<float>::max();
    std::optional<Goal> place;
    for (const MinimapMarker* marker : engine.FindObjectsOfType<MinimapMarker>()) {
        const GameObject& object = marker->gameObject();
        if (!marker->active || visited_.contains(&object) || object.GetComponentInParent<CarController>() != nullptr ||
            PartOfFuelStation(object))
            continue;
        const Vector3 p = object.transform().position();
        if (Flat(p - at).magnitude() < kVisited) {
            visited_.insert(&object);
            continue;
        }
        if (const float d = Flat(p - at).magnitude(); d < nearest) nearest = d, place = Goal{p, at, GoalKind::Visit};
    }
    if (place) return place;
    for (const GameCompleteScript* finish : engine.FindObjectsOfType<GameCompleteScript>())
        return Goal{finish->transform().position(), at, GoalKind::Pass};
    return std::nullopt;
}

void Autopilot::Steer(const CarController& car, const Goal& goal, std::map<DriveControl, bool>& want) {
    const Transform& t = car.transform();
    const Vector3 to = Flat(goal.point - goal.from);
    const float distance = to.magnitude();
    const float along = Vector3::Dot(to, Flat(t.forward()));
    const float aside = Vector3::Dot(to, Flat(t.right()));
    // An item ahead of the working point is steered for over a look-ahead
    // distance, so the implement trailing behind closes in without swinging.
    const float ahead = goal.kind == GoalKind::Work && along > 0
                            ? std::atan2(aside, std::max(along, kLookAhead)) * kDegrees
                            : Bearing(t, to, false);
    if (goal.kind == GoalKind::Work && std::fabs(ahead) > kBackUpBearing && distance < kBackUpDistance) backingUp_ = true;
    if (goal.kind != GoalKind::Work || std::fabs(ahead) < kBackedUpBearing || distance > kBackedUpDistance)
        backingUp_ = false;
    const bool tailFirst = goal.kind == GoalKind::Hitch;
    if (goal.kind == GoalKind::Visit && distance < kVisited) return;  // there: wait for what happens
    const bool reversing = tailFirst || backingUp_;
    const float bearing = tailFirst ? Bearing(t, to, true) : ahead;
    // Reversing turns the machine the other way for the same control.
    // Over the field an item already within the working width needs no turn.
    const bool inLine = goal.kind == GoalKind::Work && !backingUp_ && std::fabs(aside) < goal.halfWidth / 2 && along > 0;
    const bool right = !inLine && bearing > kSteerDeadZone, left = !inLine && bearing < -kSteerDeadZone;
    want[DriveControl::Right] = reversing ? left : right;
    want[DriveControl::Left] = reversing ? right : left;
    if (reversing) {
        want[DriveControl::Brake] = true;
        return;
    }
    const float speed = car.signedSpeed();
    want[DriveControl::Gas] = !(std::fabs(bearing) > kTurnSlowly && speed > kTurningSpeed) &&
                              !(goal.kind == GoalKind::Work && speed > kWorkSpeed);
    want[DriveControl::Brake] = std::fabs(bearing) > kBrakeForTurn && speed > kTurningSpeed;
}

} // namespace furrow
