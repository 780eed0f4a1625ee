// Ploughing a field with the real handlers: the tractor hitches its plough and
// drives it lane by lane over N items. Figures per item met are the drive
// over the field minus the same drive high above it (which meets nothing);
// figures per frame are the drive over the field. A field of 100 items is driven
// in the same run as the baseline for the cost per item.
#include "PloughedField.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace furrow {
namespace {

struct TimedDrive {
    double seconds;
    int frames;
    std::int64_t met;
};

TimedDrive Drive(int items, bool overTheField) {
    PloughedField field(items, overTheField);  // building the field is not part of the figure
    const auto start = std::chrono::steady_clock::now();
    const int frames = field.Drive();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {seconds, frames, field.itemsMet()};
}

double MicrosecondsPerItem(const TimedDrive& over, const TimedDrive& above) {
    return over.met > 0 ? (over.seconds - above.seconds) / double(over.met) * 1e6 : 0;
}

void BM_Ploughing(benchmark::State& state) {
    const int items = int(state.range(0));
    double perItem = 0, perFrame = 0, perItemAt100 = 0;
    std::int64_t met = 0;
    for (auto _ : state) {
        const TimedDrive over = Drive(items, true);
        const TimedDrive above = Drive(items, false);
        const TimedDrive small = Drive(100, true);
        const TimedDrive smallAbove = Drive(100, false);
        state.SetIterationTime(over.seconds);
        perItem += MicrosecondsPerItem(over, above);
        perFrame += over.seconds / double(over.frames) * 1e6;
        perItemAt100 += MicrosecondsPerItem(small, smallAbove);
        met += over.met;
    }
    const double n = double(state.iterations());
    state.counters["items_met"] = double(met) / n;
    state.counters["item_us"] = perItem / n;
    state.counters["frame_us"] = perFrame / n;
    state.counters["item_vs_100"] = perItemAt100 > 0 ? perItem / perItemAt100 : 0;
}
BENCHMARK(BM_Ploughing)->Arg(100)->Arg(1000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace furrow
