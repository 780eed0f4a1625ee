// Feeds arbitrary bytes to the scene reader. Whatever it accepts must build
// into an Engine and run a frame, and must read back the same after writing.
#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/scene/PrefabLibrary.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/scene/SceneReader.h"
#include "platform/engine/scene/SceneWriter.h"
#include "platform/text/Expected.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace furrow::fuzz {
namespace {

// Two named values are enough to try an enum field with names that match and names that do not.
enum class FuzzMood { Calm, Busy };

// Gives the probe's marker field a component type to point at, and brings in a quaternion, which
// the probe itself lacks.
class FuzzMarker : public Component {
    FURROW_COMPONENT(FuzzMarker)
public:
    float weight = 0;
    Quaternion turn;
};

// Holds fields of many kinds side by side, from plain numbers to references, lists and click
// bindings, so that one component type in the input can reach many value readers. A field left out
// of the registration below could not be reached by name.
class FuzzProbe : public Component {
    FURROW_COMPONENT(FuzzProbe)
public:
    int level = 0;
    bool ready = false;
    std::string label;
    FuzzMood mood = FuzzMood::Calm;
    Vector2 size;
    Vector3 offset;
    Vector4 rect;
    Color tint;
    Ref<GameObject> other;
    Ref<FuzzMarker> marker;
    std::vector<Ref<GameObject>> items;
    std::vector<float> weights;
    std::vector<ClickBinding> clicks;
    // The bodies stay empty because only the signatures matter: one method without an argument and
    // one with an int, both registered by name.
    void Ping() {}
    void Pick(int) {}
};

FURROW_REGISTER_ENUM(FuzzMood, {"Calm", FuzzMood::Calm}, {"Busy", FuzzMood::Busy});
FURROW_REGISTER(FuzzMarker, [](auto& t) {
    t.Field("weight", &FuzzMarker::weight);
    t.Field("turn", &FuzzMarker::turn);
});
FURROW_REGISTER(FuzzProbe, [](auto& t) {
    t.Field("level", &FuzzProbe::level);
    t.Field("ready", &FuzzProbe::ready);
    t.Field("label", &FuzzProbe::label);
    t.Field("mood", &FuzzProbe::mood);
    t.Field("size", &FuzzProbe::size);
    t.Field("offset", &FuzzProbe::offset);
    t.Field("rect", &FuzzProbe::rect);
    t.Field("tint", &FuzzProbe::tint);
    t.Field("other", &FuzzProbe::other);
    t.Field("marker", &FuzzProbe::marker);
    t.Field("items", &FuzzProbe::items);
    t.Field("weights", &FuzzProbe::weights);
    t.Field("clicks", &FuzzProbe::clicks);
    t.Method("Ping", &FuzzProbe::Ping);
    t.Method("Pick", &FuzzProbe::Pick);
});

// Building is only worth it for scenes small enough to keep runs fast.
std::size_t ObjectCount(const SceneDescription& scene, const PrefabLibrary& prefabs) {
    std::size_t n = 0;
    for (const auto& entry : scene.entries) {
        // A grid counts as columns times rows times the objects in one copy: a count of [10, 20]
        // with the two-object Crate gives 10 * 20 * 2 = 400. A prefab the library does not know
        // counts as one object per cell.
        if (const auto* g = std::get_if<GridDescription>(&entry)) {
            const PrefabDescription* p = prefabs.Find(g->prefab);
            // Each count is widened before multiplying, so the product of two large counts is not
            // computed in int.
            n += std::size_t(g->count[0]) * std::size_t(g->count[1]) * (p ? p->objects.size() : 1);
        } else {
            n += 1;
        }
    }
    return n;
}

}  // namespace
}  // namespace furrow::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace furrow;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A new Engine for each input keeps prefabs and scenes of one run out of the next, so a
    // failing input fails again on its own.
    Engine engine;
    engine.log().SetEcho(false);
    auto& prefabs = engine.Service<PrefabLibrary>();
    // Added before the input is read, so that fuzzed scenes can name a prefab that exists. Its
    // probe refers to the child object, which puts a reference inside the copies. The text is
    // fixed, so a failure here cannot come from the input and aborts.
    if (auto crate = SceneReader::ReadPrefab(R"({"objects": [{"id": 1, "name": "Crate",
            "components": [{"type": "FuzzProbe", "fields": {"other": {"ref": 2}}}]}, {"id": 2, "parent": 1}]})",
                                             "Crate.json", "Crate"))
        prefabs.Add(std::make_shared<const PrefabDescription>(std::move(*crate)));
    else std::abort();

    auto scene = SceneReader::Read(text, "fuzz.json", prefabs.Lookup());
    if (!scene) return 0;

    // What was accepted writes out and reads back to the same file.
    const nlohmann::json written = SceneWriter::Write(*scene);
    // The two written forms are compared, not the input text, whose spacing and key order may
    // differ without being an error.
    auto reread = SceneReader::Read(written.dump(), "rewritten.json", prefabs.Lookup());
    if (!reread || SceneWriter::Write(*reread) != written) std::abort();

    // The scene's own prefabs go in before counting, so that ObjectCount can look up the size of
    // grids made from them.
    prefabs.SetScenePrefabs(scene->prefabs);
    if (fuzz::ObjectCount(*scene, prefabs) > 2000) return 0;
    // The loader runs again on the second load, so it owns its text instead of viewing the
    // fuzzer's buffer.
    const std::string copy(text);
    engine.scenes().AddScene("Fuzz", [copy](Engine& e) { return PrepareSceneText(e, copy, "fuzz.json"); });
    if (!engine.scenes().LoadSceneNow("Fuzz")) std::abort();
    engine.Tick(1.0 / 60);
    if (!engine.scenes().LoadSceneNow("Fuzz")) std::abort();  // a second load tears the first down
    engine.Tick(1.0 / 60);
    return 0;
}
