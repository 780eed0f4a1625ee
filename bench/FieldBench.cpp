#include <chrono>
#include <cmath>

#include <benchmark/benchmark.h>

#include "platform/engine/Time.h"
#include "platform/fieldsweep/FieldSweep.h"

namespace furrow {
namespace {

// The implement drives up the middle of the field at this speed, so every
// field size sees the same number of touches per step.
constexpr double kMetresPerSecond = 5.0;
constexpr int kBaselineItems = 200;

FieldSweepSettings LineAtConstantSpeed(int items, SweepMode mode) {
    const double metresPerStep = kMetresPerSecond * Time::kFixedDeltaTime;
    const int frames = int(std::ceil(FieldSweep::PathLength(items, SweepPath::Line) / metresPerStep));
    return {items, SweepPath::Line, mode, frames};
}

struct TimedSweep {
    double seconds;
    int steps;
    std::int64_t touches;
};

TimedSweep Sweep(const FieldSweepSettings& settings) {
    FieldSweep sweep(settings);  // building the field is not part of the figure
    const auto start = std::chrono::steady_clock::now();
    sweep.Run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {seconds, sweep.framesRun(), sweep.touches()};
}

// One iteration: the harvest sweep over N items (each touch counts the
// "Flower" items and hides one), the same path 10 m above the field (the
// baseline for the cost of a touch) and the harvest over 200 items (the
// baseline for the cost of a step). Iteration time is the harvest sweep.
void BM_FieldSweep(benchmark::State& state) {
    const int items = int(state.range(0));
    double harvest = 0, idle = 0, small = 0;
    std::int64_t steps = 0, smallSteps = 0, touches = 0;
    for (auto _ : state) {
        const TimedSweep h = Sweep(LineAtConstantSpeed(items, SweepMode::Count));
        const TimedSweep i = Sweep(LineAtConstantSpeed(items, SweepMode::Idle));
        const TimedSweep b = Sweep(LineAtConstantSpeed(kBaselineItems, SweepMode::Count));
        state.SetIterationTime(h.seconds);
        harvest += h.seconds, idle += i.seconds, small += b.seconds;
        steps += h.steps, smallSteps += b.steps, touches += h.touches;
    }
    const double perStep = harvest / double(steps);
    state.counters["steps"] = double(steps) / double(state.iterations());
    state.counters["touches"] = double(touches) / double(state.iterations());
    state.counters["step_us"] = perStep * 1e6;
    state.counters["idle_step_us"] = idle / double(steps) * 1e6;
    state.counters["touch_ns"] = touches > 0 ? (harvest - idle) / double(touches) * 1e9 : 0;
    state.counters["step_vs_200"] = perStep / (small / double(smallSteps));
}
BENCHMARK(BM_FieldSweep)->Arg(200)->Arg(2000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace furrow
