#include "platform/engine/time/Time.h"
#include "platform/fieldsweep/FieldSweep.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <utility>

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

FieldSweepSettings Serpentine(int items, SweepMode mode) { return {items, SweepPath::Serpentine, mode, 7200}; }

// One frame with one moving trigger and nothing touched: the implement runs
// its serpentine 10 m above a field of N items. Iteration time is the sweep;
// frame_ns is one frame, and vs_empty compares it with the same frames of an
// engine that holds only the implement.
void BM_IdleFrame(benchmark::State& state) {
    const int items = int(state.range(0));
    double idle = 0, empty = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const TimedSweep i = Sweep(Serpentine(items, SweepMode::Idle));
        const TimedSweep e = Sweep(Serpentine(1, SweepMode::Idle));
        state.SetIterationTime(i.seconds);
        idle += i.seconds, empty += e.seconds, frames += i.steps;
    }
    state.counters["frame_ns"] = idle / double(frames) * 1e9;
    state.counters["vs_empty"] = idle / empty;
}
BENCHMARK(BM_IdleFrame)->Arg(1000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The cost of one touch (trigger enter, count by tag, hide) on the harvest's
// serpentine over N items: the count sweep less the idle sweep, per touch.
// vs_1000 compares it with the same figure over 1,000 items: memory that a
// bigger field spreads out shows as a growing ratio.
void BM_Touch(benchmark::State& state) {
    const int items = int(state.range(0));
    auto perTouch = [](int n) {
        const TimedSweep c = Sweep(Serpentine(n, SweepMode::Count));
        const TimedSweep i = Sweep(Serpentine(n, SweepMode::Idle));
        return std::pair{c.seconds - i.seconds, c.touches};
    };
    double touchSeconds = 0, smallSeconds = 0;
    std::int64_t touches = 0, smallTouches = 0;
    for (auto _ : state) {
        const auto [seconds, count] = perTouch(items);
        const auto [small, smallCount] = perTouch(1000);
        state.SetIterationTime(seconds);
        touchSeconds += seconds, touches += count, smallSeconds += small, smallTouches += smallCount;
    }
    state.counters["touch_ns"] = touchSeconds / double(touches) * 1e9;
    state.counters["vs_1000"] = (touchSeconds / double(touches)) / (smallSeconds / double(smallTouches));
}
BENCHMARK(BM_Touch)->Arg(1000)->Arg(5000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace furrow
