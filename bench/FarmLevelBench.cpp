// The farm scenes as a player meets them: each farm scene from its file to its
// first frame, one headless frame of level 7 (the 200-item field and the fuel
// station) while the tractor drives the plough over the field, and one
// headless frame of each of the nine levels while the autopilot works it.
#include "autopilot/AutopilotDriver.h"
#include "core/DirectLevelStart.h"
#include "core/PrefKeys.h"
#include "farm/FieldTask.h"
#include "farm/PloughingHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/scene/BuildList.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/settings/Settings.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/text/Expected.h"
#include "platform/vehicles/CarController.h"
#include "platform/vehicles/DrivenCar.h"
#include "platform/vehicles/MobileButtonPanel.h"
#include "platform/vehicles/MobileDriveButton.h"
#include "session/FuelSystem.h"
#include "session/GamePlayHandlerNew.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace furrow {
namespace {

constexpr double kFrame = 1.0 / 60;

std::unique_ptr<Engine> FarmEngine(int level) {
    auto engine = std::make_unique<Engine>();
    engine->log().SetLevel(LogLevel::Off);
    if (!engine->Service<Settings>().LoadDirectory(std::string(FURROW_DATA_DIR) + "/settings")) std::abort();
    if (const Expected<> scenes = LoadBuildList(*engine, FURROW_DATA_DIR); !scenes)
        std::abort();  // the data must be there
    engine->prefs().SetInt(PrefKeys::CurrentLevel, level);
    return engine;
}

// The field's state over every measured frame, not only the last run's: the
// mean progress a frame, and how far the runs got on average.
class FieldProgress {
public:
    // The task is the one the driven machine shows (its hitched or built-in
    // implement's), looked up once a second: a level may change machines.
    void Frame(Engine& engine) {
        if ((frames_ - runStartFrames_) % 60 == 0) {
            const CarController* car = DrivenCar(engine);
            task_ = car ? car->gameObject().GetComponentInChildren<FieldTask>() : nullptr;
        }
        const float percent = task_ ? task_->current : 0;
        sum_ += percent;
        runBest_ = std::max(runBest_, percent);
        ++frames_;
    }
    void EndRun() {
        if (frames_ == runStartFrames_) return;
        runs_ += 1;
        bestSum_ += runBest_;
        runBest_ = 0;
        runStartFrames_ = frames_;
        task_ = nullptr;
    }
    void Report(benchmark::State& state) const {
        state.counters["field_percent"] = frames_ > 0 ? sum_ / double(frames_) : 0;
        state.counters["run_percent"] = runs_ > 0 ? bestSum_ / double(runs_) : 0;
        state.counters["runs"] = double(runs_);
    }

private:
    Ref<FieldTask> task_;
    double sum_ = 0, bestSum_ = 0;
    float runBest_ = 0;
    std::int64_t frames_ = 0, runStartFrames_ = 0;
    int runs_ = 0;
};

void BM_FarmSceneLoad(benchmark::State& state, const char* scene, int level) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Engine> engine = FarmEngine(level);
        state.ResumeTiming();
        if (!engine->scenes().LoadSceneNow(scene)) std::abort();
        engine->Tick(kFrame);
        state.PauseTiming();
        engine.reset();  // tearing the scene down is not part of the figure
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_FarmSceneLoad, GamePlay_City, "GamePlay_City", 7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FarmSceneLoad, GamePlay_Desert, "GamePlay_Desert", 8)->Unit(benchmark::kMillisecond);

// Level 7 with the plough hitched, lowered and the gas held: the frames while
// the plough crosses the field, in steps of 60 frames, restarting the level
// when the field is done.
void BM_FarmFrameWhilePloughing(benchmark::State& state) {
    std::unique_ptr<Engine> engine;
    int framesLeft = 0;
    auto start = [&] {
        engine = FarmEngine(7);
        if (!engine->scenes().LoadSceneNow("GamePlay_City")) std::abort();
        for (int i = 0; i < 30; ++i) engine->Tick(kFrame);
        GamePlayHandlerNew::instance(*engine)->OkButtonClicked();
        // Hitched, as backing onto the parked plough would leave it.
        for (Transform* part : engine->Find("Tractor")->transform().children())
            if (part->gameObject().name() == "AttachedPlough") part->gameObject().SetActive(true);
        engine->Tick(kFrame);
        engine->FindObjectOfType<PloughingHandler>()->plowDown();
        // A full tank: the run measures ploughing, not a dry stop.
        engine->FindObjectOfType<FuelSystem>()->startFuel = 100;
        MobileButtonPanel::Find(*engine)->Button(DriveControl::Gas)->Press();
        framesLeft = 60 * 20;
    };
    start();
    FieldProgress progress;
    for (auto _ : state) {
        if (framesLeft == 0) {
            state.PauseTiming();
            progress.EndRun();
            start();
            state.ResumeTiming();
        }
        engine->Tick(kFrame);
        --framesLeft;
        progress.Frame(*engine);
    }
    progress.EndRun();
    progress.Report(state);
}
BENCHMARK(BM_FarmFrameWhilePloughing)->Unit(benchmark::kMicrosecond);

// Each level from the boot scene, the autopilot playing it as "Watch the
// autopilot" does, restarted once the level has ended (won or failed; looked
// at once a second), the autopilot is done with it, or after five minutes of
// game time.
void BM_FarmFrame(benchmark::State& state) {
    const int level = int(state.range(0));
    constexpr int kRunFrames = 60 * 60 * 5;
    std::unique_ptr<Engine> engine;
    Ref<AutopilotDriver> driver;  // empty once the autopilot is done with the level
    int frame = 0;
    int won = 0;
    auto start = [&] {
        engine.reset();  // one level's engine at a time
        engine = FarmEngine(level);
        if (!engine->scenes().LoadSceneNow(0)) std::abort();
        engine->Tick(kFrame);
        if (!StartLevelDirectly(*engine, level, std::nullopt)) std::abort();
        driver = &AutopilotDriver::StartIn(*engine);
        frame = 0;
    };
    auto ended = [&] {
        if (frame >= kRunFrames || !driver) return true;
        if (frame % 60 != 0) return false;
        const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(*engine);
        return session != nullptr && session->ended();
    };
    start();
    FieldProgress progress;
    for (auto _ : state) {
        if (ended()) {
            state.PauseTiming();
            const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(*engine);
            won += session != nullptr && session->isComp;
            progress.EndRun();
            start();
            state.ResumeTiming();
        }
        engine->Tick(kFrame);
        ++frame;
        progress.Frame(*engine);
    }
    progress.EndRun();
    progress.Report(state);
    state.counters["runs_won"] = double(won);
}
BENCHMARK(BM_FarmFrame)->DenseRange(1, 9)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace furrow
