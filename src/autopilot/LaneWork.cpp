#include "autopilot/LaneWork.h"

#include "farm/FarmField.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

#include <algorithm>
#include <cmath>

namespace furrow {

namespace {

constexpr float kLookAhead = 6;        // metres down the lane the machine steers for
constexpr float kWaypointReached = 3;  // metres
constexpr float kPassBeyond = 0.3f;    // an item this far behind the working point is passed
constexpr float kSwingOut = 2.5f;      // metres a narrow turn first swings the other way
constexpr float kTurnDepth = 1.5f;     // metres short of the fence the turn reaches
constexpr float kWideTurn = 6;         // lanes this far apart take a plain U turn

float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

const FarmField* LaneWork::field() const { return field_.get(); }

bool LaneWork::ItemsAhead(int lane, float z, int direction, bool anywhere) const {
    if (lane < 0 || std::size_t(lane) >= items_.size()) return false;
    for (const Ref<GameObject>& ref : items_[std::size_t(lane)]) {
        const GameObject* item = ref.get();
        if (item == nullptr || !item->activeInHierarchy()) continue;
        if (anywhere || (item->transform().localPosition().z - z) * float(direction) > -kPassBeyond) return true;
    }
    return false;
}

// The lane next to the last in the sweep's direction while it has items,
// else the nearest that has any; -1 when none has.
int LaneWork::NextLane(const FarmField& field, float x) const {
    if (lane_ >= 0) {
        const int next = lane_ + sweep_;
        if (next >= 0 && next < field.lanes && ItemsAhead(next, 0, 1, true)) return next;
    }
    int best = -1;
    float bestDistance = 0;
    for (int lane = 0; lane < field.lanes; ++lane) {
        if (!ItemsAhead(lane, 0, 1, true)) continue;
        // From outside the work, an edge lane first, so the sweep crosses the field once.
        const float across = std::fabs(field.LaneCentre(lane) - (lane_ < 0 ? x : field.LaneCentre(lane_)));
        const float fromEdge = float(std::min(lane, field.lanes - 1 - lane)) * field.laneWidth * 2;
        const float d = lane_ < 0 ? across + fromEdge : across;
        if (best < 0 || d < bestDistance) best = lane, bestDistance = d;
    }
    return best;
}

void LaneWork::PlanTurn(const FarmField& field, const Vector3& at, int to) {
    const float from = field.LaneCentre(lane_), target = field.LaneCentre(to);
    const float dx = target - from, side = dx >= 0 ? 1.f : -1.f;
    const float d = float(direction_);
    const float edge = direction_ > 0 ? field.length : 0;
    const float top = std::max(edge * d + field.headland - kTurnDepth, at.z * d + 3) * d;
    const float shoulder = at.z + d * 1.5f;
    turn_.clear();
    if (std::fabs(dx) >= kWideTurn) {
        turn_.push_back({from + dx * 0.15f, 0, shoulder});
        turn_.push_back({from + dx / 2, 0, top});
        turn_.push_back({target - dx * 0.15f, 0, shoulder});
    } else {
        // Lanes closer than the turning circle: a bulb, out the other way first.
        turn_.push_back({from - side * kSwingOut, 0, shoulder});
        turn_.push_back({from + dx / 2, 0, top});
        turn_.push_back({target + side * kSwingOut, 0, shoulder});
    }
}

std::optional<LaneWork::Target> LaneWork::Next(const FarmField& field, const Transform& machine, const Vector3& work) {
    if (field_.get() != &field) {
        field_ = Ref<const FarmField>(&field);
        Interrupt();
        // The field's items by lane, sorted once: a field's items stay its children.
        items_.assign(std::size_t(std::max(field.lanes, 0)), {});
        for (const Transform* child : field.transform().children())
            if (const int lane = field.LaneOf(child->localPosition().x); lane >= 0)
                items_[std::size_t(lane)].emplace_back(&child->gameObject());
    }
    const Vector3 at = field.ToField(machine.position());
    const Vector3 working = field.ToField(work);
    while (!turn_.empty() && Flat(at, turn_.front()) < kWaypointReached) turn_.pop_front();
    if (!turn_.empty()) return Target{field.ToWorld(turn_.front().x, turn_.front().z), true};

    if (lane_ < 0) {
        lane_ = NextLane(field, at.x);
        if (lane_ < 0) return std::nullopt;
        direction_ = at.z < field.length / 2 ? 1 : -1;
        sweep_ = field.LaneCentre(lane_) <= 0 ? 1 : -1;
    } else if (!ItemsAhead(lane_, working.z, direction_, false)) {
        // The pass is done: turn on the headland into the next lane, back the other way.
        const int next = NextLane(field, at.x);
        if (next < 0) return std::nullopt;
        if ((next - lane_) * sweep_ < 0) sweep_ = -sweep_;
        PlanTurn(field, at, next);
        lane_ = next;
        direction_ = -direction_;
        return Target{field.ToWorld(turn_.front().x, turn_.front().z), true};
    }
    // Inside the fence: from outside, the machine comes in through the gate.
    const float z =
        std::clamp(at.z + float(direction_) * kLookAhead, 1 - field.headland, field.length + field.headland - 1);
    return Target{field.ToWorld(field.LaneCentre(lane_), z), false};
}

}  // namespace furrow
