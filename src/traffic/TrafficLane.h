#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"

#include <vector>

namespace furrow {

// One lane of a road, as the line its cars' centres follow, in driving order:
// world points joined by straight pieces (a curve is several short ones). A
// lane that joins another at a junction gives way to it: its cars wait at
// `yieldAt` while anything on `yieldTo` is within `yieldClear` metres before
// the join (or just past it).
class TrafficLane : public Component {
    FURROW_COMPONENT(TrafficLane)

public:
    std::vector<Vector3> points;
    float halfWidth = 2;  // a car whose centre is this close to the line is in the lane
    Ref<TrafficLane> yieldTo;
    float yieldAt = 0;      // metres along this lane: the give-way line
    float yieldClear = 35;  // metres along yieldTo before the join that must be empty

    // Where a point lies against the lane: how far along it (metres from the
    // first point) and how far to the side of the line.
    struct Place {
        float along = 0;
        float aside = 0;
    };

    float length() const;
    // Clamped to the lane's ends.
    Vector3 PointAt(float along) const;
    Vector3 DirectionAt(float along) const;
    Place Locate(const Vector3& position) const;
    bool Holds(const Vector3& position) const { return Locate(position).aside <= halfWidth; }
};

}  // namespace furrow
