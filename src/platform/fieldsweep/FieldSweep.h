#pragma once

#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace furrow {

class Engine;
class FieldSweepHarvester;
class Rigidbody;

enum class SweepPath { Line, Serpentine };
enum class SweepMode { Count, Hide, Idle };

struct FieldSweepSettings {
    int items = 20000;
    SweepPath path = SweepPath::Serpentine;
    SweepMode mode = SweepMode::Count;
    int frames = 7200;  // fixed steps from the start of the path to its end
};

// The broadphase's reference workload, shared by the benchmark and
// `furrow bench field` so that both measure the same work, and laid out so
// that other engines can run the very same scene:
//  - N static 1x1x1 box triggers tagged "Flower", item i = x + side*z centred
//    at (1.25x, 0.5, 1.25z), side = ceil(sqrt(N)), so no two items touch;
//  - one 3x1x1 box trigger on a kinematic body, moved once per fixed step at
//    constant speed along a polyline: "line" runs up the middle column,
//    "serpentine" runs lanes three columns apart, up and down, so every item
//    is touched once;
//  - each touch counts the active "Flower" items (count mode) and hides the
//    item; idle mode runs the same path 10 m above the field.
// Set-up ends with one step with the implement at the start of its path,
// short of the first row, so the field is settled before the sweep is timed.
class FieldSweep {
public:
    explicit FieldSweep(const FieldSweepSettings& settings);
    ~FieldSweep();
    FieldSweep(const FieldSweep&) = delete;
    FieldSweep& operator=(const FieldSweep&) = delete;

    // `frames` fixed steps along the path, then two more at its end so the
    // last touches are delivered.
    void Run();
    int framesRun() const { return settings_.frames + 2; }

    std::int64_t touches() const;
    // The sum of the counts seen at each touch (0 unless in count mode).
    std::int64_t countSum() const;
    Engine& engine() { return *engine_; }

    static constexpr float kSpacing = 1.25f;
    // Length of the path the implement follows through a field of `items`.
    static double PathLength(int items, SweepPath path);

private:
    static std::vector<Vector3> PathPoints(int items, SweepPath path, float height);
    Vector3 PointAt(double distance);

    FieldSweepSettings settings_;
    std::unique_ptr<Engine> engine_;
    std::vector<Vector3> path_;
    std::vector<double> pathStart_;  // distance along the path at each point
    std::size_t segment_ = 0;
    Rigidbody* implement_ = nullptr;
    FieldSweepHarvester* harvester_ = nullptr;
};

}  // namespace furrow
