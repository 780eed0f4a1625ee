#include "autopilot/Autopilot.h"

#include "farm/tractorScript.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/vehicles/CarController.h"
#include "platform/vehicles/MobileButtonPanel.h"
#include "session/FuelSystem.h"
#include "session/GamePlayHandlerNew.h"
#include "session/SessionTags.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace furrow {

namespace {

constexpr int kTapRepeatFrames = 60;    // a button that stays up is tapped again after a second
constexpr float kSteerDeadZone = 6;     // degrees either side of straight ahead
constexpr float kTurnSlowly = 45;       // degrees off: let the pedal go above the turning speed
constexpr float kTurningSpeed = 8;      // km/h
constexpr float kDegrees = 57.2957795f;

// What the buttons a player taps call: the objective's OK and the task buttons.
constexpr const char* kTaskMethods[] = {"plowDown",         "startSpray",          "startCuttingGreen",
                                        "startBundleMaker", "startCollectingBundle", "ActivateBundles",
                                        "ActivateBundlesInTrolly"};
constexpr const char* kGateTags[] = {"Crop Gate", "BushesGate", "SunFlowerGate"};
constexpr const char* kItemTags[] = {"Flower", "Crop", "SunFlower", "GreenField", "Bundle"};
constexpr const char* kFinishTag = "Finish";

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

// Degrees the machine turns to face `to` (right positive), seen from its nose
// or, reversing, from its tail.
float Bearing(const Transform& t, Vector3 to, bool fromTail) {
    const float sign = fromTail ? -1.f : 1.f;
    return std::atan2(sign * Vector3::Dot(to, Flat(t.right())), sign * Vector3::Dot(to, Flat(t.forward()))) * kDegrees;
}

// The nearest shown object with one of the tags; items ahead count as nearer
// than items behind, which makes the machine work a row to its end.
template <class Tags>
GameObject* NearestWithTag(Engine& engine, const Transform& car, const Tags& tags) {
    GameObject* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (const char* tag : tags)
        for (GameObject* object : engine.FindGameObjectsWithTag(tag)) {
            if (!object->activeInHierarchy()) continue;
            const Vector3 to = Flat(object->transform().position() - car.position());
            const float off = std::fabs(Bearing(car, to, false)) / 180.f;
            const float cost = to.magnitude() * (1 + 2 * off);
            if (cost < bestCost) bestCost = cost, best = object;
        }
    return best;
}

// The machine the drive controls steer now.
CarController* DrivenCar(Engine& engine) {
    const MobileButtonPanel* panel = MobileButtonPanel::Find(engine);
    for (CarController* car : engine.FindObjectsOfType<CarController>())
        if (car->canControl && !car->frozen() && (panel == nullptr || panel->Steers(*car))) return car;
    return nullptr;
}

} // namespace

std::vector<InputEvent> Autopilot::Decide(Engine& engine, int frame) {
    std::vector<InputEvent> inputs;
    if (std::optional<InputEvent> tap = TapNextButton(engine, frame)) inputs.push_back(*tap);

    std::map<DriveControl, bool> want;
    const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine);
    CarController* car = DrivenCar(engine);
    if (car != nullptr && (session == nullptr || !session->ended()))
        if (const std::optional<Vector3> goal = Goal(engine, *car)) Steer(*car, *goal, want);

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

std::optional<InputEvent> Autopilot::TapNextButton(Engine& engine, int frame) {
    const FuelSystem* fuel = FuelSystem::instance(engine);
    const bool lowFuel = fuel != nullptr && fuel->startFuel < kLowFuel * fuel->maxFuel / 100;
    for (Button* button : engine.FindObjectsOfType<Button>()) {
        if (!button->clickable()) continue;
        const bool task = IsTaskButton(*button);
        if (!task && !CallsOneOf(*button, {"OkButtonClicked"}) && !(lowFuel && CallsOneOf(*button, {"PaidRefill"})))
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

std::optional<Vector3> Autopilot::Goal(Engine& engine, const CarController& car) {
    const Transform& t = car.transform();
    reverseToGoal_ = false;
    if (const FuelSystem* fuel = FuelSystem::instance(engine); fuel != nullptr && fuel->maxFuel > 0) {
        const float percent = 100 * fuel->startFuel / fuel->maxFuel;
        refuelling_ = percent < kLowFuel || (refuelling_ && percent < kFullEnough);
        if (refuelling_)
            if (GameObject* station = NearestWithTag(engine, t, std::initializer_list<const char*>{SessionTags::Fuel}))
                return station->transform().position();
    }
    const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine);
    const GameObject* connect = session != nullptr ? session->ConnectBtn.get() : nullptr;
    const bool hitched = connect != nullptr && connect->activeInHierarchy();
    if (!hitched && car.gameObject().GetComponent<tractorScript>() != nullptr)
        if (GameObject* implement = NearestWithTag(engine, t, tractorScript::kSlotTags)) {
            reverseToGoal_ = true;
            return implement->transform().position();
        }
    if (!taskStarted_)
        if (GameObject* gate = NearestWithTag(engine, t, kGateTags)) return gate->transform().position();
    if (GameObject* item = NearestWithTag(engine, t, kItemTags)) return item->transform().position();
    if (GameObject* finish = NearestWithTag(engine, t, std::initializer_list<const char*>{kFinishTag}))
        return finish->transform().position();
    return std::nullopt;
}

void Autopilot::Steer(const CarController& car, const Vector3& goal, std::map<DriveControl, bool>& want) const {
    const Transform& t = car.transform();
    const Vector3 to = Flat(goal - t.position());
    const float bearing = Bearing(t, to, reverseToGoal_);
    // Reversing turns the machine the other way for the same control.
    const bool turnRight = reverseToGoal_ ? bearing < -kSteerDeadZone : bearing > kSteerDeadZone;
    const bool turnLeft = reverseToGoal_ ? bearing > kSteerDeadZone : bearing < -kSteerDeadZone;
    want[DriveControl::Right] = turnRight;
    want[DriveControl::Left] = turnLeft;
    const bool slowForTurn = std::fabs(bearing) > kTurnSlowly && std::fabs(car.signedSpeed()) > kTurningSpeed;
    want[reverseToGoal_ ? DriveControl::Brake : DriveControl::Gas] = !slowForTurn;
}

} // namespace furrow
