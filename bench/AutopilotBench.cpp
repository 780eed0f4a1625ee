// The autopilot playing a farm level headless, as `furrow demo` does: each
// iteration is one frame, the autopilot's decision and the engine's tick
// timed apart, the level started again when it ends. Reports the share of a
// frame the decision takes and the tick's own time, over every frame and over
// the frames after a level's first second (whose Starts, model loads and
// camera set-up happen once a level).
#include "autopilot/Autopilot.h"
#include "autopilot/AutopilotDriver.h"
#include "core/DirectLevelStart.h"
#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/BuildList.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/settings/Settings.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/text/Expected.h"
#include "session/GamePlayHandlerNew.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace furrow {
namespace {

constexpr double kFrame = 1.0 / 60;

void BM_AutopilotFrame(benchmark::State& state) {
    const int level = int(state.range(0));
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Autopilot> pilot;
    int frame = 0;
    auto start = [&] {
        engine = std::make_unique<Engine>();
        engine->log().SetLevel(LogLevel::Off);
        // The levels need the game's own data.
        if (!engine->Service<Settings>().LoadDirectory(std::string(FURROW_DATA_DIR) + "/settings")) std::abort();
        if (!LoadBuildList(*engine, FURROW_DATA_DIR)) std::abort();
        if (!engine->scenes().LoadSceneNow(0)) std::abort();
        engine->prefs().SetInt(PrefKeys::CurrentLevel, level);
        if (!engine->scenes().LoadSceneNow(std::string(FarmSceneOfLevel(level)))) std::abort();
        pilot = std::make_unique<Autopilot>();
        frame = 0;
    };
    start();
    using Clock = std::chrono::steady_clock;
    constexpr int kLevelStart = 60;
    Clock::duration deciding{}, ticking{}, steadyDeciding{}, steadyTicking{};
    std::int64_t frames = 0, steadyFrames = 0;
    for (auto _ : state) {
        const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(*engine);
        if (session == nullptr || session->ended()) {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
        const auto a = Clock::now();
        for (const InputEvent& input : pilot->Decide(*engine, frame)) AutopilotDriver::PlayerInput(*engine, input);
        const auto b = Clock::now();
        engine->Tick(kFrame);
        const auto c = Clock::now();
        deciding += b - a;
        ticking += c - b;
        if (frame >= kLevelStart) steadyDeciding += b - a, steadyTicking += c - b, ++steadyFrames;
        ++frame, ++frames;
    }
    const auto ns = [](Clock::duration d) {
        return double(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
    };
    state.counters["decide_ns"] = ns(deciding) / double(frames);
    state.counters["tick_ns"] = ns(ticking) / double(frames);
    state.counters["decide_percent"] = 100 * ns(deciding) / (ns(deciding) + ns(ticking));
    if (steadyFrames > 0) {
        state.counters["steady_decide_ns"] = ns(steadyDeciding) / double(steadyFrames);
        state.counters["steady_tick_ns"] = ns(steadyTicking) / double(steadyFrames);
        state.counters["steady_decide_percent"] = 100 * ns(steadyDeciding) / (ns(steadyDeciding) + ns(steadyTicking));
    }
}
BENCHMARK(BM_AutopilotFrame)->Arg(1)->Arg(7)->Arg(9)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace furrow
