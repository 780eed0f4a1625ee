#include "autopilot/Autopilot.h"

#include "farm/BundleCollector.h"
#include "farm/FarmField.h"
#include "farm/FieldTask.h"
#include "farm/tractorScript.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/ui/Button.h"
#include "platform/minimap/MinimapMarker.h"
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

constexpr int kTapRepeatFrames = 60;  // a button that stays up is tapped again after a second
constexpr float kSteerDeadZone = 6;   // degrees either side of straight ahead
constexpr float kTurnSlowly = 20;     // degrees off: let the pedal go above the turning speed
constexpr float kTurningSpeed = 8;    // km/h
constexpr float kBrakeForTurn = 40;   // degrees off: brake above the turning speed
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
constexpr float kLaneHalfWidth = 0.6f;  // metres off the lane's line that need no steering
constexpr float kHeadlandSpeed = 7;     // km/h through a headland turn
constexpr float kGateApproach = 5;      // metres either side of a gate that lead through it
constexpr float kGateReached = 3;
constexpr float kHitchBeforeFuel = 15;  // metres to a parked implement fetched before refuelling

// What the buttons a player taps call: the objective's OK and the task buttons.
constexpr const char* kTaskMethods[] = {
    "plowDown",        "startSpray",      "startCuttingGreen",      "startBundleMaker", "startCollectingBundle",
    "Start_Harvester", "ActivateBundles", "ActivateBundlesInTrolly"};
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
// implement), else the machine itself; and half the width it works (its box's).
std::pair<Vector3, float> WorkingPoint(const CarController& car, const FieldTask* task, const BoxCollider* box) {
    const Transform& tool = (task != nullptr ? task->transform() : car.transform());
    return {tool.position(), box != nullptr ? box->size().x / 2 : kNarrowTool};
}

// Whether the machine's shown field task picks up bales: only a collector
// goes for them; a baler leaves the bales it drops (and the one it carries)
// where they are.
bool CollectsBales(const FieldTask* task) { return dynamic_cast<const BundleCollector*>(task) != nullptr; }

// The next item for the working point: the nearest ahead, where one beside
// the line of travel but within the working width costs nothing extra, so a
// row is worked to its end before the machine turns.
GameObject* NextItem(Engine& engine, const CarController& machine, Vector3 from, float halfWidth, bool bales) {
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
    if (bales) consider(kBaleTag);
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
bool NeedsOtherMachine(Engine& engine, const tractorScript* hitch) {
    if (hitch == nullptr || Hitched(*hitch)) return false;
    for (const char* tag : tractorScript::kSlotTags)
        for (const GameObject* parked : engine.FindGameObjectsWithTag(tag))
            if (parked->activeInHierarchy()) return false;
    return true;
}

}  // namespace

std::vector<InputEvent> Autopilot::Decide(Engine& engine, int frame) {
    std::vector<InputEvent> inputs;
    const std::vector<MobileButtonPanel*>& panels = panels_.Get(engine);
    CarController* car = DrivenCar(cars_.Get(engine), panels.empty() ? nullptr : panels.front());
    FindParts(engine, car);
    const FuelSystem* fuel = FuelSystem::instance(engine);
    if (std::optional<InputEvent> tap =
            TapNextButton(engine, frame, car != nullptr && NeedsOtherMachine(engine, hitch_), fuel))
        inputs.push_back(*tap);

    Controls want;
    const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine);
    if (car != nullptr && (session == nullptr || !session->ended()))
        if (const std::optional<Goal> goal = NextGoal(engine, *car, fuel))
            Steer(*car, goal->kind == GoalKind::Hitch ? *goal : ThroughGate(engine, *car, *goal), want);

    for (DriveControl control : kSteering) {
        const bool down = want[control];
        if (held_[control] == down) continue;
        held_[control] = down;
        inputs.push_back({frame, InputEvent::Kind::Control, DriveControlName(control), down});
    }
    return inputs;
}

// The machine's parts are looked up again only when the scene changes; which
// of them is shown now is read every frame.
void Autopilot::FindParts(Engine& engine, const CarController* car) {
    if (car != partsOf_ || engine.structureVersion() != partsVersion_) {
        partsOf_ = car;
        partsVersion_ = engine.structureVersion();
        tasks_.clear();
        if (car != nullptr)
            for (FieldTask* task : car->gameObject().GetComponentsInChildren<FieldTask>(true))
                tasks_.emplace_back(task, task->gameObject().GetComponent<BoxCollider>());
        hitches_ = car != nullptr ? car->gameObject().GetComponentsInChildren<tractorScript>(true)
                                  : std::vector<tractorScript*>();
        carBox_ = car != nullptr ? car->gameObject().GetComponent<BoxCollider>() : nullptr;
    }
    task_ = nullptr, taskBox_ = carBox_, hitch_ = nullptr;
    for (const auto& [task, box] : tasks_)
        if (task->isActiveAndEnabled()) {
            task_ = task, taskBox_ = box;
            break;
        }
    for (const tractorScript* hitch : hitches_)
        if (hitch->isActiveAndEnabled()) {
            hitch_ = hitch;
            break;
        }
}

std::vector<InputEvent> Autopilot::ReleaseAll(int frame) {
    std::vector<InputEvent> inputs;
    for (DriveControl control : kSteering)
        if (bool& down = held_[control])
            inputs.push_back({frame, InputEvent::Kind::Control, DriveControlName(control), down = false});
    return inputs;
}

std::optional<InputEvent> Autopilot::TapNextButton(Engine& engine, int frame, bool switchMachine,
                                                   const FuelSystem* fuel) {
    // Which buttons a player would tap, and why, is read from their click
    // bindings once per change of the scene, not on every frame.
    if (tappableVersion_ != engine.structureVersion()) {
        tappableVersion_ = engine.structureVersion();
        tappable_.clear();
        for (Button* button : buttons_.Get(engine)) {
            const Tappable t{button, IsTaskButton(*button), CallsOneOf(*button, {"OkButtonClicked"}),
                             CallsOneOf(*button, {"PaidRefill"}), CallsOneOf(*button, {kSwitchMachine})};
            if (t.task || t.ok || t.refill || t.switchMachine) tappable_.push_back(t);
        }
    }
    const bool lowFuel = fuel != nullptr && fuel->startFuel < kLowFuel * fuel->maxFuel / 100;
    for (const Tappable& t : tappable_) {
        Button* button = t.button;
        if (!button->clickable()) continue;
        if (t.task && button->toggled()) continue;  // its task runs: a tap would stop it
        if (!t.task && !t.ok && !(lowFuel && t.refill) && !(switchMachine && t.switchMachine)) continue;
        const std::string path = ObjectPath(button->gameObject());
        const auto last = lastTap_.find(path);
        if (last != lastTap_.end() && frame - last->second < kTapRepeatFrames) continue;
        lastTap_[path] = frame;
        if (t.task) taskStarted_ = true;
        return InputEvent{frame, InputEvent::Kind::Click, path, true};
    }
    return std::nullopt;
}

std::optional<Autopilot::Goal> Autopilot::NextGoal(Engine& engine, const CarController& car, const FuelSystem* fuel) {
    const Transform& t = car.transform();
    const Vector3 at = t.position();
    // A tractor without a shown implement goes to fetch one; an implement
    // parked near the start is hitched before the tank is filled.
    const tractorScript* hitch = hitch_;
    std::optional<Goal> fetch;
    if (hitch != nullptr && !Hitched(*hitch))
        if (GameObject* implement = NearestWithTag(engine, t, at, tractorScript::kSlotTags))
            fetch = Goal{implement->transform().position(), hitch->transform().position(), GoalKind::Hitch};
    if (fuel != nullptr && fuel->maxFuel > 0) {
        const float percent = 100 * fuel->startFuel / fuel->maxFuel;
        refuelling_ = percent < kLowFuel || (refuelling_ && percent < kFullEnough);
        const bool hitchFirst = fetch && fuel->startFuel > 0 && Flat(fetch->point - at).magnitude() < kHitchBeforeFuel;
        if (refuelling_ && !hitchFirst)
            if (GameObject* station =
                    NearestWithTag(engine, t, at, std::initializer_list<const char*>{SessionTags::Fuel})) {
                lanes_.Interrupt();
                return Goal{station->transform().position(), at, GoalKind::Pass};
            }
    }
    if (fetch) return fetch;
    if (!taskStarted_)
        if (GameObject* gate = NearestWithTag(engine, t, at, kGateTags))
            return Goal{gate->transform().position(), at, GoalKind::Pass};
    const auto [work, halfWidth] = WorkingPoint(car, task_, taskBox_);
    // On the field being worked, the lanes say where to go without a look at every item.
    if (const FarmField* field = lanes_.field(); field != nullptr && field->isActiveAndEnabled())
        if (const std::optional<LaneWork::Target> target = lanes_.Next(*field, t, work)) return LaneGoal(*target, at);
    if (GameObject* item = NextItem(engine, car, work, halfWidth, CollectsBales(task_)))
        return WorkGoal(car, *item, work, halfWidth);
    // The mission's next place on the minimap (the harvester's pipe, the silo,
    // the barn), or the finish gate of a level without one.
    float nearest = std::numeric_limits<float>::max();
    std::optional<Goal> place;
    for (const MinimapMarker* marker : markers_.Get(engine)) {
        const GameObject& object = marker->gameObject();
        if (!marker->isActiveAndEnabled() || !marker->active || visited_.contains(&object) ||
            object.GetComponentInParent<CarController>() != nullptr || PartOfFuelStation(object))
            continue;
        const Vector3 p = object.transform().position();
        if (Flat(p - at).magnitude() < kVisited) {
            visited_.insert(&object);
            continue;
        }
        if (const float d = Flat(p - at).magnitude(); d < nearest) nearest = d, place = Goal{p, at, GoalKind::Visit};
    }
    if (place) return place;
    for (const GameCompleteScript* finish : finishes_.Get(engine))
        if (finish->isActiveAndEnabled()) return Goal{finish->transform().position(), at, GoalKind::Pass};
    return std::nullopt;
}

// On a laid-out field the machine works lane by lane; a loose item (a bale
// dropped by the baler, a field without lanes) is driven for directly.
std::optional<Autopilot::Goal> Autopilot::WorkGoal(const CarController& car, const GameObject& item, Vector3 work,
                                                   float halfWidth) {
    const GameObject* parent = item.parent();
    if (const FarmField* field = parent != nullptr ? parent->GetComponent<FarmField>() : nullptr)
        if (const std::optional<LaneWork::Target> target = lanes_.Next(*field, car.transform(), work))
            return LaneGoal(*target, car.transform().position());
    return Goal{item.transform().position(), work, GoalKind::Work, halfWidth};
}

Autopilot::Goal Autopilot::LaneGoal(const LaneWork::Target& target, Vector3 at) {
    if (target.turning) return Goal{target.point, at, GoalKind::Pass, 0, kHeadlandSpeed};
    return Goal{target.point, at, GoalKind::Work, kLaneHalfWidth};
}

namespace {

// Whether the straight line from a to b (field x, z) runs through the
// rectangle |x| < halfX, lo < z < hi.
bool Crosses(Vector3 a, Vector3 b, float halfX, float lo, float hi) {
    float t0 = 0, t1 = 1;
    const float d[2] = {b.x - a.x, b.z - a.z};
    const float p[2] = {a.x, a.z};
    const float min[2] = {-halfX, lo}, max[2] = {halfX, hi};
    for (int i = 0; i < 2; ++i) {
        if (std::fabs(d[i]) < 1e-6f) {
            if (p[i] <= min[i] || p[i] >= max[i]) return false;
            continue;
        }
        float u0 = (min[i] - p[i]) / d[i], u1 = (max[i] - p[i]) / d[i];
        if (u0 > u1) std::swap(u0, u1);
        t0 = std::max(t0, u0), t1 = std::min(t1, u1);
        if (t0 >= t1) return false;
    }
    return true;
}

constexpr float kFenceClearance = 4;  // metres outside a fence's corner that a way round passes

}  // namespace

Autopilot::Goal Autopilot::ThroughGate(Engine& engine, const CarController& car, Goal goal) {
    const Vector3 at = car.transform().position();
    for (const FarmField* field : fields_.Get(engine)) {
        if (!field->isActiveAndEnabled()) continue;
        const Vector3 from = field->ToField(at), to = field->ToField(goal.point);
        const bool inside = field->InsideFence(from);
        if (inside == field->InsideFence(to)) {
            // Both outside, the fence between them: round its nearer corner.
            const float halfX = field->width() / 2 + field->headland;
            if (inside || !Crosses(from, to, halfX, -field->headland, field->length + field->headland)) continue;
            const float cx = halfX + kFenceClearance;
            const float zs[2] = {-field->headland - kFenceClearance, field->length + field->headland + kFenceClearance};
            Vector3 best = to;
            float bestLength = std::numeric_limits<float>::max();
            for (float x : {-cx, cx})
                for (float z : zs) {
                    const Vector3 corner{x, 0, z};
                    if (Crosses(from, corner, halfX, -field->headland, field->length + field->headland)) continue;
                    const float length = Flat(corner - from).magnitude() + Flat(to - corner).magnitude();
                    if (length < bestLength) bestLength = length, best = corner;
                }
            return Goal{field->ToWorld(best.x, best.z), at, GoalKind::Pass, 0, goal.maxSpeed};
        }
        FarmField::Opening opening;
        if (!field->GateOpening(opening)) continue;
        // The gate's middle in the field's frame, and the way into the field there.
        const float halfX = field->width() / 2 + field->headland;
        const Vector3 middle =
            opening.side < 2
                ? Vector3{opening.at, 0, opening.side == 0 ? -field->headland : field->length + field->headland}
                : Vector3{opening.side == 2 ? -halfX : halfX, 0, opening.at};
        const Vector3 inward = opening.side == 0   ? Vector3{0, 0, 1}
                               : opening.side == 1 ? Vector3{0, 0, -1}
                               : opening.side == 2 ? Vector3{1, 0, 0}
                                                   : Vector3{-1, 0, 0};
        const Vector3 near = middle + inward * (inside ? kGateApproach : -kGateApproach);
        const Vector3 far = middle + inward * (inside ? -kGateApproach : kGateApproach);
        const Vector3 nearWorld = field->ToWorld(near.x, near.z);
        if (Flat(nearWorld - at).magnitude() < kGateReached) crossing_ = true;
        const Vector3 through = crossing_ ? field->ToWorld(far.x, far.z) : nearWorld;
        return Goal{through, at, GoalKind::Pass, 0, goal.maxSpeed};
    }
    crossing_ = false;
    return goal;
}

void Autopilot::Steer(const CarController& car, const Goal& goal, Controls& want) {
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
    if (goal.kind == GoalKind::Work && std::fabs(ahead) > kBackUpBearing && distance < kBackUpDistance)
        backingUp_ = true;
    if (goal.kind != GoalKind::Work || std::fabs(ahead) < kBackedUpBearing || distance > kBackedUpDistance)
        backingUp_ = false;
    const bool tailFirst = goal.kind == GoalKind::Hitch;
    if (goal.kind == GoalKind::Visit && distance < kVisited) return;  // there: wait for what happens
    const bool reversing = tailFirst || backingUp_;
    const float bearing = tailFirst ? Bearing(t, to, true) : ahead;
    // Reversing turns the machine the other way for the same control.
    // Over the field an item already within the working width needs no turn.
    const bool inLine =
        goal.kind == GoalKind::Work && !backingUp_ && std::fabs(aside) < goal.halfWidth / 2 && along > 0;
    const bool right = !inLine && bearing > kSteerDeadZone, left = !inLine && bearing < -kSteerDeadZone;
    want[DriveControl::Right] = reversing ? left : right;
    want[DriveControl::Left] = reversing ? right : left;
    if (reversing) {
        want[DriveControl::Brake] = true;
        return;
    }
    const float speed = car.signedSpeed();
    want[DriveControl::Gas] = !(std::fabs(bearing) > kTurnSlowly && speed > kTurningSpeed) &&
                              !(goal.kind == GoalKind::Work && speed > kWorkSpeed) &&
                              !(goal.maxSpeed > 0 && speed > goal.maxSpeed);
    want[DriveControl::Brake] = std::fabs(bearing) > kBrakeForTurn && speed > kTurningSpeed;
}

}  // namespace furrow
