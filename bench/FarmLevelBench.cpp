// The farm scenes as a player meets them: each farm scene from its file to its
// first frame, and one headless frame of the heaviest level (level 7: the
// 200-item field and the fuel station) while the tractor drives the plough
// over the field.
#include "core/PrefKeys.h"
#include "farm/PloughingHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/BuildList.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/settings/Settings.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/vehicles/MobileButtonPanel.h"
#include "platform/vehicles/MobileDriveButton.h"
#include "session/FuelSystem.h"
#include "session/GamePlayHandlerNew.h"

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

void BM_FarmSceneLoad(benchmark::State& state, const char* scene, int level) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Engine> engine = FarmEngine(level);
        state.ResumeTiming();
        engine->scenes().LoadSceneNow(scene);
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
        engine->scenes().LoadSceneNow("GamePlay_City");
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
    for (auto _ : state) {
        if (framesLeft == 0) {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
        engine->Tick(kFrame);
        --framesLeft;
    }
    // How far the field got in the last run: the frames measured ploughing.
    state.counters["field_percent"] = engine->FindObjectOfType<PloughingHandler>()->current;
}
BENCHMARK(BM_FarmFrameWhilePloughing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace furrow
