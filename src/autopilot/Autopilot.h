#pragma once

#include "autopilot/InputEvent.h"
#include "autopilot/LaneWork.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/CachedFind.h"
#include "platform/vehicles/DriveControl.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace furrow {

class BoxCollider;
class Button;
class CarController;
class Engine;
class FarmField;
class FieldTask;
class FuelSystem;
class MobileButtonPanel;
class tractorScript;
class GameCompleteScript;
class GameObject;
class MinimapMarker;

// Plays a farm level from what the screen shows: taps the dialog and task
// buttons, and holds the drive controls to steer the driven machine to its
// next goal (the implement to hitch, the gate, the nearest standing item of
// the field, the fuel station when the tank runs low, the finish). It only
// ever hands out inputs; the caller applies them as a player's.
class Autopilot {
public:
    // Fuel, in percent of the tank, under which the machine goes to refuel
    // (or the fuel dialog's refill is bought), and up to which it fills.
    static constexpr float kLowFuel = 20;
    static constexpr float kFullEnough = 90;

    // The inputs to apply before frame `frame` runs.
    std::vector<InputEvent> Decide(Engine& engine, int frame);

    // Lets go of every control still held.
    std::vector<InputEvent> ReleaseAll(int frame);

private:
    // Hitch: reached tail first. Pass: driven through. Work: an item the
    // working point (the implement) has to meet. Visit: a place to stop at.
    enum class GoalKind { Hitch, Pass, Work, Visit };
    struct Goal {
        Vector3 point;
        Vector3 from;  // the part of the machine that has to reach it
        GoalKind kind;
        float halfWidth = 0;  // of the working point, for field items
        float maxSpeed = 0;   // km/h; 0: the kind's own
    };

    // Whether each of the drive controls it steers with (gas, brake, left,
    // right: the first four in DriveControl's order) is down.
    struct Controls {
        std::array<bool, 4> down{};
        bool& operator[](DriveControl control) { return down[std::size_t(control)]; }
    };
    static constexpr DriveControl kSteering[] = {DriveControl::Gas, DriveControl::Brake, DriveControl::Left,
                                                 DriveControl::Right};

    std::optional<InputEvent> TapNextButton(Engine& engine, int frame, bool switchMachine, const FuelSystem* fuel);
    std::optional<Goal> NextGoal(Engine& engine, const CarController& car, const FuelSystem* fuel);
    void FindParts(Engine& engine, const CarController* car);
    static Goal LaneGoal(const LaneWork::Target& target, Vector3 at);
    std::optional<Goal> WorkGoal(const CarController& car, const GameObject& item, Vector3 work, float halfWidth);
    // A goal on the other side of a field's fence is reached through its gate.
    Goal ThroughGate(Engine& engine, const CarController& car, Goal goal);
    void Steer(const CarController& car, const Goal& goal, Controls& want);

    // What it looks for every frame, found again only when the scene changes.
    CachedFind<Button> buttons_;
    struct Tappable {
        Button* button;
        bool task, ok, refill, switchMachine;  // what its tap does
    };
    std::vector<Tappable> tappable_;
    std::uint64_t tappableVersion_ = ~std::uint64_t(0);
    CachedFind<MinimapMarker> markers_;
    CachedFind<GameCompleteScript> finishes_;
    CachedFind<FarmField> fields_;
    CachedFind<CarController> cars_;
    CachedFind<MobileButtonPanel> panels_;
    // The driven machine's field tasks (each with its working box) and hitch,
    // shown or not, and the shown ones.
    const CarController* partsOf_ = nullptr;
    std::uint64_t partsVersion_ = 0;
    std::vector<std::pair<FieldTask*, const BoxCollider*>> tasks_;
    std::vector<tractorScript*> hitches_;
    const BoxCollider* carBox_ = nullptr;
    const FieldTask* task_ = nullptr;
    const BoxCollider* taskBox_ = nullptr;  // the working box: the shown task's, else the machine's
    const tractorScript* hitch_ = nullptr;
    LaneWork lanes_;
    bool crossing_ = false;  // at the gate's near side, going through

    Controls held_;
    std::set<const GameObject*> visited_;  // mission places reached
    std::map<std::string, int> lastTap_;   // button path -> frame of its last tap
    bool taskStarted_ = false;
    bool refuelling_ = false;
    bool backingUp_ = false;  // backing out of a goal inside the turning circle
};

}  // namespace furrow
