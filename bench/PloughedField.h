#pragma once

#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace furrow {

class Engine;
class PloughingHandler;
class Rigidbody;

// The ploughing workload: a level session, a tractor that hitches its plough
// from a parked one, and a square field of N "Flower" triggers, 1.25 m apart.
// The tractor is driven at 5 m/s, one fixed step a frame, up and down lanes
// three columns apart, so every item is met once. The same drive 10 m above
// the field meets nothing: the baseline for the cost of an item met.
class PloughedField {
public:
    PloughedField(int items, bool overTheField);
    ~PloughedField();
    PloughedField(const PloughedField&) = delete;
    PloughedField& operator=(const PloughedField&) = delete;

    // Drives the whole field; returns the frames run.
    int Drive();
    // Items hidden by the plough.
    std::int64_t itemsMet() const;

    static constexpr float kSpacing = 1.25f;
    static constexpr float kMetresPerSecond = 5;

private:
    std::unique_ptr<Engine> engine_;
    std::vector<Vector3> lanes_;  // turning points, in driving order
    Rigidbody* tractor_ = nullptr;
    PloughingHandler* plough_ = nullptr;
    int items_;
};

}  // namespace furrow
