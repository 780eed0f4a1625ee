#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

#include <deque>
#include <optional>
#include <vector>

namespace furrow {

class FarmField;
class GameObject;
class Transform;

// Works a laid-out field as a player does: one lane end to end, a turn on
// the headland, the next lane back the other way, edge to edge; lanes left
// with items (missed on a pass) are worked again once the rest are done.
// Gives the point the machine steers for; the caller drives it there.
class LaneWork {
public:
    struct Target {
        Vector3 point;  // in the world, on the ground
        bool turning;   // on the headland, between two lanes
    };

    // The next point for the machine at `machine`, whose working point (the
    // implement) is at `work`, on `field`; none once no item stands on it.
    std::optional<Target> Next(const FarmField& field, const Transform& machine, const Vector3& work);
    // The field last worked, while it lasts.
    const FarmField* field() const;
    // The machine left the field's work (to refuel): the next lane is chosen afresh.
    void Interrupt() {
        lane_ = -1;
        turn_.clear();
    }

private:
    // Standing items of `lane` ahead of field z `z` going `direction` (any z when `anywhere`).
    bool ItemsAhead(int lane, float z, int direction, bool anywhere) const;
    int NextLane(const FarmField& field, float x) const;
    void PlanTurn(const FarmField& field, const Vector3& at, int to);

    Ref<const FarmField> field_;
    int lane_ = -1;
    int direction_ = 1;                                // along the field's z
    int sweep_ = 1;                                    // across the lanes
    std::deque<Vector3> turn_;                         // field points of the headland turn still ahead
    std::vector<std::vector<Ref<GameObject>>> items_;  // the field's items, lane by lane
};

}  // namespace furrow
