#include "app/AppCommands.h"
#include "app/AppSetup.h"
#include "app/CameraCheck.h"
#include "app/CommandLine.h"
#include "core/DirectLevelStart.h"
#include "core/PlayerLevelFile.h"
#include "core/PrefKeys.h"
#include "farm/FarmField.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/PrefabLibrary.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/settings/Settings.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/models/ModelFaults.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/text/Expected.h"
#include "road/RouteCheck.h"
#include "session/GameCompleteScript.h"
#include "session/GamePlayHandlerNew.h"
#include "session/LevelSetup.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace furrow {

namespace {

constexpr int kLastLevel = 9;
constexpr int kRoadModes = 3;           // free drive, bus route, parking
constexpr double kSettleSeconds = 0.5;  // the session's and cameras' first delayed calls have run
// Trigger volumes a vehicle can reach: across the driving height, inside the map.
constexpr float kDrivingHeight = 1;
constexpr float kMapHalfSize = 2000;
// A laid-out field: a headland a machine with its implement can turn on, and
// the ground a machine drives through its gate.
constexpr float kMinHeadland = 6;
constexpr float kGateApproach = 5;
constexpr float kGroundTop = 0.25f;  // a solid no higher than this is ground to drive on

const char* const kGateTags[] = {"Crop Gate", "SunFlowerGate", "BushesGate"};
const char* const kItemTags[] = {"Flower", "SunFlower", "GreenField", "Crop", "Finish"};

// Opens a player's level as level selection's "Your levels" does, on an
// engine past its boot scene.
Expected<void, Faults> OpenPlayerLevel(Engine& engine, const std::string& folder, const std::string& name,
                                       const std::string& scene) {
    engine.Service<Settings>().Set(PlayerLevelFile::kFolderSetting, nlohmann::json(folder));
    engine.prefs().SetString(PrefKeys::PlayerLevel, name);
    engine.prefs().SetInt(PrefKeys::CurrentLevel, PlayerLevelFile::kLevel);
    return engine.scenes().LoadSceneNow(scene);
}

bool IsItemTag(const std::string& tag) {
    for (const char* item : kItemTags)
        if (tag == item) return true;
    return false;
}

class SceneCheck {
public:
    explicit SceneCheck(const AppSetup& setup) : setup_(setup) {}

    int problems() const { return problems_; }

    void Report(const std::string& what, const std::string& problem) {
        ++problems_;
        std::cout << what << ": " << problem << '\n';
    }

    // A player's level: the file's own rules first (each fault with its JSON
    // path), then, loaded into the farm scene as level 0, every rule of a
    // shipped level, each fault at the object it is about.
    void CheckPlayerLevel(const std::string& folder, const std::string& path) {
        Engine files;
        files.log().SetEcho(false);
        setup_.Prepare(files);
        const PlayerLevelFile::Read read = PlayerLevelFile::FromFile(path, files.Service<PrefabLibrary>().Lookup());
        for (const std::string& fault : read.faults) {
            ++problems_;
            std::cout << fault << '\n';
        }
        if (!read.scene) return;
        const std::string file = std::filesystem::path(path).filename().string();
        locate_ = [&read, &file](const std::string& name) {
            const auto at = read.pathOfName.find(name);
            return file + ": " + (at != read.pathOfName.end() ? at->second : "objects[0]");
        };
        const std::string name = std::filesystem::path(path).stem().string(), scene = read.task->scene;
        const auto open = [&](Engine& engine) { return OpenPlayerLevel(engine, folder, name, scene); };
        Engine engine;
        if (Open(engine, file, scene, PlayerLevelFile::kLevel, open))
            CheckOpenLevel(file, engine, PlayerLevelFile::kLevel);
        locate_ = nullptr;
        CameraCheck(setup_, [this](const std::string& what, const std::string& problem) {
            Report(what, problem);
        }).CheckFarmLevel(file, open);
    }

    // Loads the scene (after the boot scene, for its singletons) and reports
    // every error the load or its first half second logs.
    void CheckScene(const std::string& scene) {
        Engine engine;
        if (!Open(engine, scene, scene, std::nullopt)) return;
        CheckModels(engine, scene);
        if (const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine);
            session && (scene == "GamePlay_City" || scene == "GamePlay_Desert")) {
            // The levels a player reaches in this scene: the level-selection
            // rule, which every restart and "next" follows too.
            for (int level = 1; level <= kLastLevel; ++level)
                if (scene == FarmSceneOfLevel(level)) CheckLevel(scene, level);
        }
        if (scene == "Gameplay")
            for (int level = 1; level <= kLastLevel; ++level)
                for (int mode = 0; mode < kRoadModes; ++mode) CheckRoute(scene, level, mode);
    }

    // Every prefab stamped out once, for the models of those no scene shows yet.
    void CheckPrefabModels() {
        Engine engine;
        engine.log().SetEcho(false);
        setup_.Prepare(engine);
        std::error_code ec;
        for (const auto& file : std::filesystem::directory_iterator(setup_.dataDir() + "/prefabs", ec))
            if (file.path().extension() == ".json")
                engine.Service<PrefabLibrary>().Instantiate(file.path().stem().string());
        CheckModels(engine, "prefabs");
    }

private:
    void CheckModels(Engine& engine, const std::string& what) {
        for (const std::string& fault : ModelFaults(engine)) Report(what, fault);
    }

    // `open` opens the level past the boot scene (else --level's way does).
    bool Open(Engine& engine, const std::string& what, const std::string& scene, std::optional<int> level,
              const CameraCheck::OpenLevel& open = nullptr) {
        engine.log().SetEcho(false);
        setup_.Prepare(engine);
        const std::size_t before = engine.log().written();
        // A load's faults go to the log, where every warning below is reported.
        Log& log = engine.log();
        bool loaded = LoggedLoad(log, engine.scenes().LoadSceneNow(0));
        if (loaded && open) loaded = LoggedLoad(log, open(engine));
        else if (loaded && level) loaded = LoggedLoad(log, StartLevelDirectly(engine, *level, std::nullopt));
        else if (loaded && engine.scenes().NameAt(0) != scene)
            loaded = LoggedLoad(log, engine.scenes().LoadSceneNow(scene));
        if (loaded) HeadlessClock(engine).RunSeconds(kSettleSeconds);
        const auto& lines = engine.log().captured();
        const std::size_t first = engine.log().written() - lines.size();
        for (std::size_t i = std::max(before, first); i < engine.log().written(); ++i)
            if (lines[i - first].level >= LogLevel::Warning) Report(what, lines[i - first].text);
        if (!loaded) Report(what, "does not load");
        return loaded;
    }

    void CheckLevel(const std::string& scene, int level) {
        const std::string what = scene + " level " + std::to_string(level);
        Engine engine;
        if (Open(engine, what, scene, level)) CheckOpenLevel(what, engine, level);
    }

    // Where a fault about the named object is reported: the level, and for a
    // player's level the place in its file.
    std::string At(const std::string& what, const std::string& object) const {
        return locate_ ? locate_(object) : what;
    }

    void CheckOpenLevel(const std::string& what, Engine& engine, int level) {
        const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine);
        if (!session) return Report(what, "has no GamePlayHandlerNew");
        for (const auto* list : {&session->Levels, &session->Missions})
            if (list->size() <= std::size_t(kLastLevel))
                Report(what, "Levels and Missions need an entry at every index 0 to 9");
        const GameObject* root =
            std::size_t(level) < session->Levels.size() ? session->Levels[std::size_t(level)].get() : nullptr;
        if (!root || !root->activeInHierarchy()) Report(what, "has no active level root");
        // A player's level is built beneath level 0's root: its own root is the first child.
        else
            CheckRootHasLevel(At(what, ""), locate_ && !root->transform().children().empty()
                                                ? root->transform().children().front()->gameObject()
                                                : *root);
        if (!(session->Timer > 0)) Report(At(what, ""), "has no countdown (Timer is 0)");
        const Ref<GameObject>* dialogs[] = {&session->ObjectiveDialogue, &session->GameCompleteDialogue,
                                            &session->GameFailDialogue, &session->FuelDialogue, &session->ConnectBtn};
        for (const Ref<GameObject>* dialog : dialogs)
            if (!dialog->get()) Report(what, "the session lacks one of its dialogs or the connect button");

        std::size_t gates = 0;
        for (const char* tag : kGateTags) gates += engine.CountWithTag(tag);
        // Finish triggers, those of later mission steps included; the dialogs'
        // completion buttons have no volume.
        std::vector<const GameObject*> finishes;
        for (const GameCompleteScript* finish : engine.FindObjectsOfType<GameCompleteScript>(/*includeInactive=*/true))
            if (finish->gameObject().GetComponent<Collider>()) finishes.push_back(&finish->gameObject());
        if (gates == 0 && finishes.empty()) Report(what, "has neither a task gate nor a finish trigger");
        for (const GameObject* finish : finishes) CheckReachable(what, *finish);
        if (root) CheckFieldTags(what, *root);
        for (const FarmField* field : engine.FindObjectsOfType<FarmField>()) CheckField(what, engine, *field);
        CheckModels(engine, what);
    }

    // The autopilot works a laid-out field lane by lane from its headland,
    // reached through its gate: every item lies within one lane of the field,
    // the gate stands in the fence, the headland is wide enough to turn on,
    // and nothing solid stands inside the fence or in the gate's way.
    void CheckField(const std::string& what, Engine& engine, const FarmField& field) {
        const std::string name = At(what, field.gameObject().name()) + " field " + field.gameObject().name();
        if (field.lanes < 1 || field.laneWidth <= 0 || field.length <= 0)
            return Report(name, "has no lanes (lanes, laneWidth and length must be above 0)");
        if (field.headland < kMinHeadland)
            Report(name, "headland of " + std::to_string(field.headland) + " m is too narrow to turn on");
        for (const Transform* child : field.transform().children()) {
            const GameObject& item = child->gameObject();
            const Collider* collider = item.GetComponent<Collider>();
            const Bounds b = collider != nullptr ? collider->bounds()
                                                 : Bounds{item.transform().position(), item.transform().position()};
            const Vector3 lo = field.ToField(b.min), hi = field.ToField(b.max);
            const Vector3 middle = field.ToField(item.transform().position());
            const int lane = field.LaneOf(middle.x);
            const std::string itemAt = locate_ ? At(what, item.name()) + " field " + field.gameObject().name() : name;
            if (!field.InsideField(middle) || lane < 0) {
                Report(itemAt, "item " + item.name() + " lies outside the field's lanes");
                continue;
            }
            const float half = field.laneWidth / 2, centre = field.LaneCentre(lane);
            if (std::max(std::fabs(lo.x - centre), std::fabs(hi.x - centre)) > half + 1e-3f)
                Report(itemAt, "item " + item.name() + " straddles the edge of lane " + std::to_string(lane + 1));
        }
        FarmField::Opening opening;
        if (!field.gate.get()) Report(name, "has no gate");
        else if (!field.GateOpening(opening))
            Report(name, "gate " + field.gate->name() + " does not stand in the fence");
        for (const Collider* solid : engine.FindObjectsOfType<Collider>()) {
            // The ground a machine drives on, and the machines themselves, are no obstacle.
            const Bounds b = solid->bounds();
            if (solid->isTrigger() || !solid->enabled() || solid->attachedRigidbody() != nullptr ||
                b.max.y < kGroundTop)
                continue;
            if (field.InsideFence(field.ToField((b.min + b.max) / 2)))
                Report(name, "solid " + solid->gameObject().name() + " stands inside the fence");
            else if (const GameObject* gate = field.gate.get()) {
                const Vector3 g = gate->transform().position();
                const Vector3 closest{std::clamp(g.x, b.min.x, b.max.x), g.y, std::clamp(g.z, b.min.z, b.max.z)};
                if (Vector3::Distance(closest, g) < kGateApproach)
                    Report(name, "solid " + solid->gameObject().name() + " blocks the gate");
            }
        }
    }

    // Each route, in each mode, has a destination its vehicle reaches along the road's lanes.
    void CheckRoute(const std::string& scene, int level, int mode) {
        const std::string what = scene + " route " + std::to_string(level) + " mode " + std::to_string(mode);
        Engine engine;
        setup_.Prepare(engine);
        engine.prefs().SetInt(PrefKeys::CurrentLevel, level);
        engine.prefs().SetInt(PrefKeys::Mode, mode);
        if (!Open(engine, what, scene, std::nullopt)) return;
        if (const std::string problem = RouteProblem(engine); !problem.empty()) Report(what, problem);
    }

    // A root without its setup or objects is a level with no task, field or countdown.
    void CheckRootHasLevel(const std::string& what, const GameObject& root) {
        if (!root.GetComponent<LevelSetup>()) Report(what, "level root " + root.name() + " has no LevelSetup");
        if (root.transform().children().empty()) Report(what, "level root " + root.name() + " is empty");
    }

    void CheckReachable(const std::string& what, const GameObject& finish) {
        const Collider* trigger = finish.GetComponent<Collider>();
        if (!trigger->isTrigger() || !trigger->enabled()) {
            Report(At(what, finish.name()), "finish trigger " + finish.name() + " has no enabled trigger volume");
            return;
        }
        const Bounds b = trigger->bounds();
        const bool crossesRoad = b.min.y <= kDrivingHeight && b.max.y >= kDrivingHeight;
        const bool onMap = std::abs(b.min.x) < kMapHalfSize && std::abs(b.min.z) < kMapHalfSize;
        if (!crossesRoad || !onMap)
            Report(At(what, finish.name()), "finish trigger " + finish.name() + " cannot be reached by a vehicle");
    }

    // Every work item of a level's field carries its task's tag.
    void CheckFieldTags(const std::string& what, const GameObject& object) {
        for (Transform* child : object.transform().children()) {
            const GameObject& go = child->gameObject();
            if (object.name() == "Field" && !IsItemTag(go.tag()))
                Report(At(what, go.name()),
                       "field item " + go.name() + " has no item tag (it has \"" + go.tag() + "\")");
            CheckFieldTags(what, go);
        }
    }

    const AppSetup& setup_;
    int problems_ = 0;
    std::function<std::string(const std::string&)> locate_;  // a player's level: file and JSON path of an object
};

}  // namespace

// Loads every scene of the build list, and every level of the farm scenes,
// and lists what a player would run into: load faults and warnings, missing
// references, a level without a countdown, gate or reachable finish, field
// items without their tag, and cameras that show a level from under the
// ground, from inside a shape or without the machine they follow, models
// that do not load and nodes the game moves that a model lacks. 1 when
// there is any.
int CheckScenesCommand(const CommandLine& line, const AppSetup& setup) {
    if (!line.levelsDir.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(line.levelsDir, ec)) {
            std::cerr << "furrow: " << line.levelsDir << " is no folder of levels\n";
            return 1;
        }
        SceneCheck check(setup);
        const std::vector<std::string> files = PlayerLevelFile::FilesIn(line.levelsDir);
        for (const std::string& file : files) check.CheckPlayerLevel(line.levelsDir, file);
        std::cout << "levels: " << files.size() << " checked, "
                  << (check.problems() == 0 ? std::string("no problems")
                                            : std::to_string(check.problems()) + " problems")
                  << '\n';
        return check.problems() == 0 ? 0 : 1;
    }
    Engine list;
    list.log().SetEcho(false);
    setup.Prepare(list);
    if (list.scenes().sceneCount() == 0) {
        std::cerr << "furrow: the build list has no scenes\n";
        return 1;
    }
    SceneCheck check(setup);
    for (int i = 0; i < list.scenes().sceneCount(); ++i) check.CheckScene(list.scenes().NameAt(i));
    check.CheckPrefabModels();
    CameraCheck(setup, [&check](const std::string& what, const std::string& problem) {
        check.Report(what, problem);
    }).Run();
    std::cout << (check.problems() == 0 ? "scenes: no problems\n"
                                        : "scenes: " + std::to_string(check.problems()) + " problems\n");
    return check.problems() == 0 ? 0 : 1;
}

}  // namespace furrow
