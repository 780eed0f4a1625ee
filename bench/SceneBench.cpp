// Loading a field of 10,000 objects made from a prefab grid, from file to the
// first frame, and one frame of that scene with nothing moving. The baseline
// builds the same objects in code, without a file. Also 20,000 objects each the
// parent of the next, against the same objects side by side: checking parents
// must cost the same per object however deep the chain.
#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/text/Expected.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace furrow::bench {
namespace {

// Plain data, like the engine's own colliders and renderers: no frame hooks.
class BenchCropMarker : public Component {
    FURROW_COMPONENT(BenchCropMarker)
public:
    float growth = 0;
    Color tint = Color::white();
};

// A crop item script as the game has them: a few settings, a reference to a
// part, and a frame hook with nothing to do while nothing moves.
class BenchCrop : public Component {
    FURROW_COMPONENT(BenchCrop)
public:
    int points = 1;
    bool harvested = false;
    std::string crop;
    Ref<BenchCropMarker> marker;
    void Update() override {}
};

FURROW_REGISTER(BenchCropMarker, [](auto& t) {
    t.Field("growth", &BenchCropMarker::growth);
    t.Field("tint", &BenchCropMarker::tint);
});
FURROW_REGISTER(BenchCrop, [](auto& t) {
    t.Field("points", &BenchCrop::points);
    t.Field("harvested", &BenchCrop::harvested);
    t.Field("crop", &BenchCrop::crop);
    t.Field("marker", &BenchCrop::marker);
});

constexpr int kSide = 50;  // 50 x 100 copies of a two-object prefab: 10,000 objects

std::string FieldScenePath() {
    static const std::string path = [] {
        const auto file = std::filesystem::temp_directory_path() / "furrow_scene_bench.json";
        std::ofstream out(file);
        out << R"({"prefabs": {"Wheat": {"objects": [
                    {"id": 1, "name": "Wheat", "tag": "Crop", "components": [{"type": "BenchCrop",
                     "fields": {"points": 5, "crop": "wheat", "marker": {"ref": 2}}}]},
                    {"id": 2, "name": "Ear", "parent": 1, "transform": {"position": [0, 0.4, 0]},
                     "components": [{"type": "BenchCropMarker", "fields": {"growth": 0.5, "tint": [1, 0.9, 0.2]}}]}]}},
                  "objects": [
                    {"id": 1, "name": "Field"},
                    {"grid": {"prefab": "Wheat", "origin": [0, 0, 0], "count": [)"
            << kSide << ", " << 2 * kSide << R"(], "spacing": [1.5, 1.5], "parent": 1}}]})";
        return file.string();
    }();
    return path;
}

std::unique_ptr<Engine> LoadedScene(const std::string& path) {
    auto engine = std::make_unique<Engine>();
    engine->log().SetEcho(false);
    engine->scenes().AddScene("Bench", [path](Engine& e) { return PrepareSceneFile(e, path); });
    if (!engine->scenes().LoadSceneNow("Bench")) std::abort();
    engine->Tick(1.0 / 60);
    return engine;
}

std::unique_ptr<Engine> LoadedField() { return LoadedScene(FieldScenePath()); }

constexpr int kChainLength = 20'000;

// kChainLength objects, each (when chained) the child of the one before.
std::string ChainScenePath(bool chained) {
    const auto file = std::filesystem::temp_directory_path() /
                      (chained ? "furrow_scene_bench_chain.json" : "furrow_scene_bench_flat.json");
    std::ofstream out(file);
    out << R"({"objects": [)";
    for (int id = 1; id <= kChainLength; ++id) {
        out << (id > 1 ? ",\n" : "") << R"({"id": )" << id << R"(, "tag": "Link")";
        if (chained && id > 1) out << R"(, "parent": )" << id - 1;
        out << '}';
    }
    out << "]}";
    return file.string();
}

void BM_SceneLoadLinks(benchmark::State& state) {
    const bool chained = state.range(0) != 0;
    const std::string path = ChainScenePath(chained);
    for (auto _ : state) {
        std::unique_ptr<Engine> engine = LoadedScene(path);
        state.PauseTiming();
        if (engine->CountWithTag("Link") != std::size_t(kChainLength)) state.SkipWithError("the scene is incomplete");
        engine.reset();
        state.ResumeTiming();
    }
    state.SetLabel(chained ? "one chain" : "side by side (baseline)");
    state.counters["objects"] = double(kChainLength);
}
BENCHMARK(BM_SceneLoadLinks)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SceneLoadToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<Engine> engine = LoadedField();
        state.PauseTiming();
        if (engine->CountWithTag("Crop") != std::size_t(2 * kSide * kSide))
            state.SkipWithError("the field is incomplete");
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = double(4 * kSide * kSide);
}
BENCHMARK(BM_SceneLoadToFirstFrame)->Unit(benchmark::kMillisecond);

// Baseline: the same objects and values built in code, then the first frame.
void BM_SceneBuiltInCodeToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto engine = std::make_unique<Engine>();
        {
            Engine::ConstructionScope scope(*engine);
            GameObject& field = engine->CreateObject("Field");
            for (int z = 0; z < 2 * kSide; ++z)
                for (int x = 0; x < kSide; ++x) {
                    GameObject& wheat = engine->CreateObject("Wheat", &field.transform());
                    wheat.SetTag("Crop");
                    wheat.transform().SetLocalPosition({x * 1.5f, 0, z * 1.5f});
                    GameObject& ear = engine->CreateObject("Ear", &wheat.transform());
                    ear.transform().SetLocalPosition({0, 0.4f, 0});
                    auto* marker = ear.AddComponent<BenchCropMarker>();
                    marker->growth = 0.5f;
                    marker->tint = {1, 0.9f, 0.2f, 1};
                    auto* crop = wheat.AddComponent<BenchCrop>();
                    crop->points = 5;
                    crop->crop = "wheat";
                    crop->marker = marker;
                }
        }
        engine->Tick(1.0 / 60);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SceneBuiltInCodeToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_SceneFrameNothingMoving(benchmark::State& state) {
    std::unique_ptr<Engine> engine = LoadedField();
    for (auto _ : state) engine->Tick(1.0 / 60);
    state.counters["objects"] = double(engine->objects().size());
}
BENCHMARK(BM_SceneFrameNothingMoving)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace furrow::bench
