/*
 * Turns the JSON text of a player's level into a scene description, or into a list of faults that
 * say where the text is wrong. FromFile reads the text and passes it to FromText, which runs the
 * checks in three stages: the shape of the file, the general scene reader, then the rules of a
 * farm level. A stage starts only when the one before found no fault. The stages write into one
 * Read, whose scene is filled last and only without faults. The task table feeds both the level
 * rules and StartingText, so the two agree on prefabs and tags.
 */
#include "core/PlayerLevelFile.h"

#include "core/SceneNames.h"
#include "platform/engine/settings/DataFiles.h"
#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace furrow {

namespace {

using json = nlohmann::json;

// What a farm level is made of; anything else (a camera, a button, a
// session, a script of any kind) is not a player's to place.
const std::set<std::string, std::less<>> kPrefabs = {
    "Plough",      "Sprayer",    "Cutter",         "Baler",     "Collector",  "Trolley",    "Gate",
    "FuelStation", "MeadowTuft", "SunflowerPlant", "GrassTuft", "HayWindrow", "WheatPlant", "FieldBale"};
// Names match exactly, case included. A component that StartingText writes has to be listed here
// too, or a new level would fail its own check.
const std::set<std::string, std::less<>> kComponents = {
    "LevelSetup", "FarmField", "MinimapMarker", "MissionStep", "GameCompleteScript", "BoxCollider", "MeshRenderer"};
// Keys of an object a level never needs: prefab part settings and ids reach
// into machinery, and a persistent object outlives the level.
const char* const kRefusedObjectKeys[] = {"persistent", "set", "parts"};

// At("objects", 2) gives "objects[2]", the form fault paths use.
std::string At(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

}  // namespace

// Collects the faults of one read. It keeps references to the file name and the Read, so both must
// outlive it, as they do in FromText.
class PlayerLevelFile::Checker {
public:
    Checker(const std::string& file, PlayerLevelFile::Read& out) : file_(file), out_(out) {}

    // Only records, never stops the check, so one read can report several faults. File "a.json"
    // with path "objects[0]" gives "a.json: objects[0]: reason"; an empty path drops the middle
    // part.
    void Fault(const std::string& path, const std::string& reason) {
        out_.faults.push_back(file_ + ": " + (path.empty() ? "" : path + ": ") + reason);
    }

    // The shape a player's file may take, before the scene reader reads it.
    void Shape(const json& root) {
        for (const auto& [key, value] : root.items())
            if (key != "objects") Fault(key, "a level file holds only \"objects\"");
        const json* objects = root.contains("objects") ? &root["objects"] : nullptr;
        if (objects == nullptr || !objects->is_array()) return;
        for (std::size_t i = 0; i < objects->size(); ++i) {
            const json& entry = (*objects)[i];
            const std::string path = At("objects", i);
            if (!entry.is_object()) continue;
            // A grid keeps its object settings one level deeper. Picking the inner object here
            // lets the same checks serve both kinds, while base keeps the fault path exact, such
            // as "objects[4].grid.prefab".
            const bool grid = entry.contains("grid") && entry["grid"].is_object();
            const json& o = grid ? entry["grid"] : entry;
            const std::string base = grid ? path + ".grid" : path;
            for (const char* key : kRefusedObjectKeys)
                if (o.contains(key)) Fault(base + "." + key, "not allowed in a level file");
            // The is_string test comes first because get<std::string>() throws on another type,
            // which would end the whole check in FromText's catch and lose the faults further
            // down.
            if (o.contains("prefab") && o["prefab"].is_string() && !kPrefabs.contains(o["prefab"].get<std::string>()))
                Fault(base + ".prefab",
                      "prefab " + Quoted(o["prefab"].get<std::string>()) + " is not one a level may use");
            // Stores path, not base: a grid named "Flower" at index 4 is found under "objects[4]",
            // without ".grid". emplace leaves an earlier entry of the same name alone.
            if (o.contains("name") && o["name"].is_string())
                out_.pathOfName.emplace(o["name"].get<std::string>(), path);
            if (!o.contains("components") || !o["components"].is_array()) continue;
            for (std::size_t c = 0; c < o["components"].size(); ++c) {
                const json& component = o["components"][c];
                if (component.is_object() && component.contains("type") && component["type"].is_string() &&
                    !kComponents.contains(component["type"].get<std::string>()))
                    Fault(At(base + ".components", c) + ".type",
                          "component " + Quoted(component["type"].get<std::string>()) + " is not one a level may use");
            }
        }
        // Walks the whole file, so string values in component fields are looked at as well, at
        // whatever depth they sit.
        NoPaths(root, "");
    }

    // The task the level's parked machine and items make, and what it needs.
    void Level(const json& root) {
        // Check calls this last, once Shape and the scene reader have found no fault; the plain
        // lookups here lean on that order.
        const json& objects = root["objects"];
        const json* first = objects.empty() ? nullptr : &objects[0];
        if (first == nullptr || first->contains("grid") || first->contains("parent") ||
            !HasComponent(*first, "LevelSetup")) {
            // Stops here because the lines below index straight into the LevelSetup of this first
            // object.
            Fault("objects[0]", "the first object is the level's root: no parent, with a LevelSetup");
            return;
        }
        const std::size_t setup = ComponentIndex(*first, "LevelSetup");
        // value() returns a copy, or an empty object when there are no fields; the const reference
        // keeps that temporary alive to the end of the method.
        const json& fields = (*first)["components"][setup].value("fields", json::object());
        // A missing Timer reads as 0 and is refused like a written 0.
        if (!(fields.value("Timer", 0.0) > 0))
            Fault("objects[0].components[" + std::to_string(setup) + "].fields.Timer",
                  "the level needs a countdown above 0 seconds");

        std::vector<std::pair<const PlayerLevelFile::Task*, std::string>> implements;
        // Harvest has an empty implement, and an object without a prefab also reads as "". Without
        // the test on the first character, the level's root would already count as a parked
        // harvest implement.
        for (std::size_t i = 0; i < objects.size(); ++i)
            for (const PlayerLevelFile::Task& task : PlayerLevelFile::Tasks())
                if (*task.implement && objects[i].value("prefab", "") == task.implement)
                    implements.emplace_back(&task, At("objects", i));
        // The fault points at the second implement, the surplus one. The check then goes on with
        // the first one's task, so the remaining rules still get tested.
        if (implements.size() > 1) Fault(implements[1].second, "a level has one parked implement, its task's");
        // No implement means harvest. The result is used below without a null test, so Tasks()
        // must keep an entry of that name.
        const PlayerLevelFile::Task* task =
            implements.empty() ? PlayerLevelFile::FindTask("harvest") : implements[0].first;
        out_.task = task;

        bool items = false, gate = false, field = false, finish = false;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const json& entry = objects[i];
            if (entry.contains("grid") && entry["grid"].is_object()) {
                const json& g = entry["grid"];
                const std::string path = At("objects", i) + ".grid";
                const json& count = g.value("count", json::array());
                // Multiplied as doubles, so huge counts cannot overflow: [100000, 100000] gives
                // 1e10 and is refused, while [3, 12] gives 36 and passes.
                const double copies = count.size() == 2 && count[0].is_number() && count[1].is_number()
                                          ? count[0].get<double>() * count[1].get<double>()
                                          : 0;
                // The chain reports at most one fault for a grid, and only a grid that passes all
                // three tests counts as items. A level whose single grid is wrong therefore also
                // gets the "no grid" fault below. A missing tag is taken as the right one; a
                // missing prefab is not.
                if (copies > double(PlayerLevelFile::kMostItems))
                    Fault(path + ".count",
                          "a level has at most " + std::to_string(PlayerLevelFile::kMostItems) + " items");
                else if (g.value("prefab", "") != task->itemPrefab)
                    Fault(path + ".prefab", std::string("a ") + task->name + " level's items are " + task->itemPrefab);
                else if (g.value("tag", task->itemTag) != std::string(task->itemTag))
                    Fault(path + ".tag",
                          std::string("a ") + task->name + " level's items are tagged " + Quoted(task->itemTag));
                else items = true;
                // A grid can only supply items: a FarmField on a grid's object does not count as
                // the level's field.
                continue;
            }
            // One gate with the task's tag is enough; gates with other tags are no fault, but do
            // not count.
            if (entry.value("prefab", "") == "Gate") gate = gate || entry.value("tag", "") == task->gateTag;
            field = field || HasComponent(entry, "FarmField");
            finish = finish || HasComponent(entry, "GameCompleteScript");
        }
        if (!items)
            Fault("objects", std::string("no grid of ") + task->itemPrefab + " items for the " + task->name + " task");
        if (!gate)
            Fault("objects",
                  std::string("no Gate tagged ") + Quoted(task->gateTag) + " for the " + task->name + " task");
        if (!field) Fault("objects", "no object with a FarmField to lay the items out on");
        if (task->delivers && !finish)
            Fault("objects", std::string("a ") + task->name +
                                 " level needs a mission (a MissionStep) whose last step has a GameCompleteScript");
    }

private:
    // Index of the first component of the type, or npos. The index is returned, not just a yes or
    // no, because Level needs it for reading the fields and for the fault path.
    static std::size_t ComponentIndex(const json& o, const char* type) {
        if (!o.contains("components") || !o["components"].is_array()) return std::string::npos;
        for (std::size_t c = 0; c < o["components"].size(); ++c)
            if (o["components"][c].is_object() && o["components"][c].value("type", "") == type) return c;
        return std::string::npos;
    }
    static bool HasComponent(const json& o, const char* type) { return ComponentIndex(o, type) != std::string::npos; }

    // A file name or folder in a text could point a loader elsewhere; the
    // objective is the one text meant for people.
    void NoPaths(const json& value, const std::string& path) {
        // The exemption goes by the end of the JSON path, as in
        // "objects[0].components[0].fields.objective". Texts in an array under that key end in an
        // index and are tested like the rest.
        if (value.is_string()) {
            const std::string& text = value.get_ref<const std::string&>();
            if (!path.ends_with(".objective") &&
                (text.find('/') != std::string::npos || text.find('\\') != std::string::npos ||
                 text.find("..") != std::string::npos))
                Fault(path, "a level file holds no paths (" + Quoted(text) + ")");
        } else if (value.is_object()) {
            // The root's path is empty, so its keys start without a dot: "objects", not
            // ".objects".
            for (const auto& [key, item] : value.items()) NoPaths(item, path.empty() ? key : path + "." + key);
        } else if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i) NoPaths(value[i], At(path, i));
        }
    }

    const std::string& file_;
    PlayerLevelFile::Read& out_;
};

// Rows follow the field order of Task. Names and non-empty implements must stay unique, as
// FindTask returns the first match and Level tells the task by its implement. The vector is
// static, so pointers to its entries, such as Read::task, stay valid after the read.
const std::vector<PlayerLevelFile::Task>& PlayerLevelFile::Tasks() {
    static const std::vector<Task> tasks = {
        {"plough", "Plough", "MeadowTuft", "Flower", "Crop Gate", false, SceneNames::GamePlay_City},
        {"spray", "Sprayer", "SunflowerPlant", "SunFlower", "SunFlowerGate", false, SceneNames::GamePlay_City},
        {"cut", "Cutter", "GrassTuft", "GreenField", "BushesGate", false, SceneNames::GamePlay_City},
        {"harvest", "", "WheatPlant", "Crop", "Crop Gate", false, SceneNames::GamePlay_Desert},
        {"bale", "Baler", "HayWindrow", "Flower", "BushesGate", false, SceneNames::GamePlay_Desert},
        {"collect", "Collector", "FieldBale", "Finish", "BushesGate", true, SceneNames::GamePlay_Desert},
    };
    return tasks;
}

// Exact match; an unknown name gives null, which callers have to handle.
const PlayerLevelFile::Task* PlayerLevelFile::FindTask(std::string_view name) {
    for (const Task& task : Tasks())
        if (name == task.name) return &task;
    return nullptr;
}

// The empty test must come first, since front() on an empty string is undefined. "my-field 2"
// passes; "-field" and "a..b" are refused before the loop, "a/b" inside it. The cast is needed
// because isalnum is undefined for negative char values.
Expected<> PlayerLevelFile::CheckName(const std::string& name) {
    if (name.empty()) return Fail("a level needs a name");
    if (name.size() > 64) return Fail("a level name has at most 64 characters");
    if (name.find("..") != std::string::npos) return Fail("a level name has no \"..\"");
    if (name.front() == '.' || name.front() == '-') return Fail("a level name starts with a letter or a digit");
    for (const char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ' '))
            return Fail("a level name is a plain file name: letters, digits, blanks, '_', '-' and '.', not " +
                        Quoted(std::string(1, c)));
    return {};
}

// Writes the JSON by hand with fixed ids: 1 root, 2 implement, 3 gate, 4 fuel station, 5 field, 6
// to 8 the delivery mission. Parents and refs repeat these numbers as literals, so renumbering one
// object means changing each mention of it.
std::string PlayerLevelFile::StartingText(const Task& task) {
    const std::string name = task.name;
    const bool harvest = name == "harvest";
    struct Layout {
        int lanes;
        double laneWidth, length;
        const char* origin;
        const char* count;
        const char* spacing;
    };
    // Items fill the field exactly, and an edit should keep it so: columns times their spacing
    // equal lanes times laneWidth, and rows times their spacing equal length. For plough that is 3
    // x 3 = 3 x 3 = 9 across and 12 x 1.5 = 18 along. A name not listed gets the last layout,
    // which is collect's.
    const Layout layout = name == "plough"  ? Layout{3, 3, 18, "[-3, 0, 0.75]", "[3, 12]", "[3, 1.5]"}
                          : name == "spray" ? Layout{3, 6, 20, "[-7.5, 0, 1.25]", "[6, 8]", "[3, 2.5]"}
                          : name == "cut"   ? Layout{3, 3, 20, "[-3.75, 0, 1]", "[6, 10]", "[1.5, 2]"}
                          : name == "bale"  ? Layout{3, 3, 22.5, "[-3, 0, 0.75]", "[3, 15]", "[3, 1.5]"}
                          : harvest         ? Layout{2, 4, 25, "[-2, 0, 0.5]", "[2, 25]", "[4, 1]"}
                                            : Layout{2, 3, 18, "[-1.5, 0, 3]", "[2, 3]", "[3, 6]"};
    // dump() writes 22.5 as "22.5" whatever the locale, where std::to_string would give
    // "22.500000" or even a decimal comma, which is not JSON.
    const auto number = [](double v) { return json(v).dump(); };
    // The harvester is parked left of the yard: its field lies on that side.
    const std::string x = harvest ? "-20" : "0";
    const std::string objective =
        harvest
            ? "My level: switch to the harvester, drive through the crop gate, start harvesting and harvest the field."
        : task.delivers
            ? "My level: hitch the bale collector, pass the gate, collect the bales and bring them to the marked place."
            : "My level: hitch the " + std::string(task.implement) + ", pass the gate, start the " + name +
                  " task and finish the field.";
    std::string text = "{\"objects\": [\n";
    // dump() on the objective adds the quotes and escapes what JSON needs escaped.
    text +=
        "  {\"id\": 1, \"name\": \"PlayerLevel\", \"components\": [{\"type\": \"LevelSetup\", \"fields\": {\"Timer\": "
        "240, "
        "\"objective\": " +
        json(objective).dump() + "}}]},\n";
    // Harvest parks nothing, so id 2 is simply left out and the other ids keep their numbers. Its
    // absence is what makes Level read the file as a harvest level.
    if (!harvest)
        text += "  {\"id\": 2, \"prefab\": \"" + std::string(task.implement) +
                "\", \"parent\": 1, \"transform\": {\"position\": [0, 0.5, " + (task.delivers ? "-6" : "-5.5") +
                "]}},\n";
    // The tag comes from the same Task field Level compares with, so the gate is recognised.
    text += "  {\"id\": 3, \"prefab\": \"Gate\", \"name\": " + json(task.gateTag).dump() +
            ", \"tag\": " + json(task.gateTag).dump() + ", \"parent\": 1, \"transform\": {\"position\": [" + x +
            ", 0, " + (harvest ? "0" : "6") + "]}},\n";
    text += "  {\"id\": 4, \"prefab\": \"FuelStation\", \"parent\": 1, \"transform\": {\"position\": " +
            std::string(harvest ? "[-32, 0, -12]" : "[-12, 0, 0]") + "}},\n";
    text +=
        "  {\"id\": 5, \"name\": \"Field\", \"parent\": 1, \"transform\": {\"position\": [" + x + ", 0.5, " +
        (harvest ? "9" : "15") +
        "]}, \"components\": [{\"type\": \"MinimapMarker\", \"fields\": {\"color\": [0.95, 0.8, 0.2], \"keepOnEdge\": "
        "true}}, {\"type\": \"FarmField\", \"fields\": {\"lanes\": " +
        std::to_string(layout.lanes) + ", \"laneWidth\": " + number(layout.laneWidth) +
        ", \"length\": " + number(layout.length) + ", \"headland\": 9, \"gate\": {\"ref\": 3}}}]},\n";
    // Parent 5 is the Field object above. The largest of these grids is cut's, 6 x 10 = 60 items,
    // far below kMostItems.
    text += std::string("  {\"grid\": {\"prefab\": \"") + task.itemPrefab + "\", \"name\": \"" + task.itemTag +
            "\", \"tag\": \"" + task.itemTag + "\", \"parent\": 5, \"origin\": " + layout.origin +
            ", \"count\": " + layout.count + ", \"spacing\": " + layout.spacing + "}}";
    // The grid is written without a trailing comma because it ends the list for tasks that do not
    // deliver; the mission therefore opens with the comma itself.
    if (task.delivers) {
        // The mission's steps: collect, then bring the bales to the finish.
        text +=
            ",\n  {\"id\": 6, \"name\": \"Delivery\", \"parent\": 1, \"components\": [{\"type\": \"MissionStep\", "
            "\"fields\": {\"steps\": [{\"ref\": 7}, {\"ref\": 8}]}}]},\n";
        text += "  {\"id\": 7, \"name\": \"CollectTheBales\", \"parent\": 6},\n";
        // Starts inactive as the second step of the mission. Its GameCompleteScript is the finish
        // Level demands of a task that delivers.
        text +=
            "  {\"id\": 8, \"name\": \"DeliverTheBales\", \"parent\": 6, \"active\": false, \"transform\": "
            "{\"position\": [0, 0, 60]}, \"components\": [{\"type\": \"BoxCollider\", \"fields\": {\"isTrigger\": "
            "true, \"size\": [14, 3, 4], \"center\": [0, 1.5, 0]}}, {\"type\": \"GameCompleteScript\"}, {\"type\": "
            "\"MinimapMarker\", \"fields\": {\"color\": [0.2, 0.8, 0.9], \"keepOnEdge\": true}}]}";
    }
    return text + "\n]}\n";
}

PlayerLevelFile::Read PlayerLevelFile::FromText(std::string_view text, const std::string& file,
                                                const SceneReader::PrefabLookup& library) {
    Read out;
    Checker check(file, out);
    try {
        Check(text, file, library, check, out);
    } catch (const std::exception& e) {  // a player's file must never take the menu down
        // JSON lookups throw when a value has the wrong type, for example text where Level asks
        // for a number. Faults found before the throw stay in the list, and dropping the scene
        // keeps the rule that a Read with faults has none.
        out.scene.reset();
        check.Fault("", std::string("could not be read: ") + e.what());
    }
    return out;
}

void PlayerLevelFile::Check(std::string_view text, const std::string& file, const SceneReader::PrefabLookup& library,
                            Checker& check, Read& out) {
    const Expected<json> root = ParseJsonObject(text);
    if (!root) {
        check.Fault("", root.error());
        return;
    }
    check.Shape(*root);
    // Stopping here keeps refused prefabs, components and keys from reaching the scene reader.
    if (!out.faults.empty()) return;
    // The scene reader checks the rest as it would a shipped scene's, with
    // the prefabs a level may use and references only inside the file.
    const SceneReader::PrefabLookup allowed = [&library](std::string_view name) -> const PrefabDescription* {
        // A prefab off the list looks the same to the scene reader as one that does not exist:
        // null. An empty library gives null too, instead of a throw from calling it. The lambda
        // holds library by reference, so it must not outlive this call.
        return kPrefabs.contains(name) && library ? library(name) : nullptr;
    };
    // Takes the text, not the parsed root, so the file is parsed a second time here.
    Expected<SceneDescription, Faults> scene = SceneReader::Read(text, file, allowed);
    if (!scene) {
        out.faults.insert(out.faults.end(), scene.faults().begin(), scene.faults().end());
        return;
    }
    check.Level(*root);
    // Level may have added faults and still set the task, so a Read can carry a task without a
    // scene.
    if (out.faults.empty()) out.scene = std::move(*scene);
}

PlayerLevelFile::Read PlayerLevelFile::FromFile(const std::string& path, const SceneReader::PrefabLookup& library) {
    // Faults name only the file: "levels/my.json" is reported as "my.json".
    const std::string file = std::filesystem::path(path).filename().string();
    // With an error code is_symlink returns false on failure instead of throwing. That matters
    // because this runs outside FromText's catch; a missing file then goes on to ReadTextFile,
    // whose error becomes the fault.
    std::error_code ec;
    // A link could lead the level out of its folder.
    const Expected<std::string> text =
        std::filesystem::is_symlink(path, ec)
            ? Expected<std::string>(Fail("is a link; a level is a plain file in the folder"))
            : ReadTextFile(path);
    if (!text) {
        Read out;
        out.faults.push_back(file + ": " + text.error());
        return out;
    }
    return FromText(*text, file, library);
}

// A folder that cannot be listed gives an empty list, so callers cannot tell it from a folder
// without levels.
std::vector<std::string> PlayerLevelFile::FilesIn(const std::string& folder) {
    return JsonFilesIn(folder).value_or(std::vector<std::string>{});
}

}  // namespace furrow
