#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/text/Expected.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <stdlib.h>
#include <string>
#include <system_error>
#include <vector>

namespace furrow {
namespace {

// A profile in a fresh folder under /tmp, on a real disk so that syncs cost
// what they cost in the game.
class BenchProfile {
public:
    BenchProfile() {
        char pattern[] = "/tmp/furrow-prefs-bench-XXXXXX";
        if (::mkdtemp(pattern) != nullptr) {
            folder_ = pattern;
            auto opened = SqlitePreferenceStore::Open(folder_ + "/profile.sqlite", {});
            if (opened) store_ = std::move(*opened);
        }
    }
    ~BenchProfile() {
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    BenchProfile(const BenchProfile&) = delete;
    BenchProfile& operator=(const BenchProfile&) = delete;

    PreferenceStore* Store() { return store_.get(); }

private:
    std::string folder_;
    std::unique_ptr<SqlitePreferenceStore> store_;
};

std::vector<std::string> NumberedKeys(int64_t count) {
    std::vector<std::string> keys;
    for (int64_t i = 0; i < count; ++i) {
        keys.push_back("BONUS_" + std::to_string(i));
    }
    return keys;
}

// Writes range(0) ints per iteration, calling flush after every flushEvery of them.
void RunWrites(benchmark::State& state, int64_t flushEvery, void (PreferenceStore::*flush)()) {
    BenchProfile profile;
    PreferenceStore* store = profile.Store();
    if (store == nullptr) {
        state.SkipWithError("cannot open a profile under /tmp");
        return;
    }
    const std::vector<std::string> keys = NumberedKeys(state.range(0));
    int32_t round = 0;
    for (auto _ : state) {
        ++round;
        for (size_t i = 0; i < keys.size(); ++i) {
            store->SetInt(keys[i], round + static_cast<int32_t>(i));
            if ((static_cast<int64_t>(i) + 1) % flushEvery == 0) {
                (store->*flush)();
            }
        }
    }
    const auto writes = static_cast<double>(state.iterations() * state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["time_per_write"] =
        benchmark::Counter(writes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Prefs_WritesThenOneSave(benchmark::State& state) { RunWrites(state, state.range(0), &PreferenceStore::Save); }
BENCHMARK(BM_Prefs_WritesThenOneSave)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every Save syncs, so fewer writes per iteration give the per-write cost.
void BM_Prefs_SaveEachWrite(benchmark::State& state) { RunWrites(state, 1, &PreferenceStore::Save); }
BENCHMARK(BM_Prefs_SaveEachWrite)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a Tick or a scene load costs when it finds one unsaved write: a commit without a sync.
void BM_Prefs_PersistEachWrite(benchmark::State& state) { RunWrites(state, 1, &PreferenceStore::Persist); }
BENCHMARK(BM_Prefs_PersistEachWrite)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace furrow
