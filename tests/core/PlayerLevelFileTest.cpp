/*
 * Checks how a player's level file is read: which files are accepted, and with which message the
 * others are refused. Plough() parses the starting text of the "plough" task into JSON; the fault
 * tests edit that, dump it to text and send it through ReadText, so a refusal comes from the one
 * edit. Reading needs the lookup of the prefab library, which SetUp fills first. A refused level
 * gives no scene and at least one fault, an accepted one a scene and the task it belongs to.
 */
#include "core/PlayerLevelFile.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/PrefabLibrary.h"
#include "platform/text/Expected.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace furrow {
namespace {

using json = nlohmann::json;

class PlayerLevelFileTest : public ::testing::Test {
protected:
    // The path is relative, so the tests have to run from the directory that holds data/. Without
    // prefabs the test stops here, before a missing prefab could look like a fault of the level.
    void SetUp() override { ASSERT_GT(engine.Service<PrefabLibrary>().LoadDirectory("data/prefabs"), 0u); }

    PlayerLevelFile::Read ReadText(const std::string& text) {
        return PlayerLevelFile::FromText(text, "lvl.json", engine.Service<PrefabLibrary>().Lookup());
    }
    static json Plough() { return json::parse(PlayerLevelFile::StartingText(*PlayerLevelFile::FindTask("plough"))); }

    Engine engine;
};

TEST_F(PlayerLevelFileTest, EveryTasksStartingLevelReadsWithoutFaultsAsThatTask) {
    for (const PlayerLevelFile::Task& task : PlayerLevelFile::Tasks()) {
        const PlayerLevelFile::Read read = ReadText(PlayerLevelFile::StartingText(task));
        EXPECT_TRUE(read.faults.empty()) << task.name << ": " << (read.faults.empty() ? "" : read.faults.front());
        ASSERT_TRUE(read.scene) << task.name;
        ASSERT_NE(read.task, nullptr);
        EXPECT_STREQ(read.task->name, task.name);
    }
}

TEST_F(PlayerLevelFileTest, EachFaultIsNamedByItsJsonPath) {
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        const char* fault;  // the start of the first fault
    };
    // The edits address objects by their place in the plough starting text: 0 is the root with
    // Timer and objective, 2 carries the gate's tag, 4 has the component that refers to a gate,
    // and 5 is the grid of items. A new order in that text breaks these paths.
    const Case cases[] = {
        {"own prefabs", [](json& j) { j["prefabs"] = json::object(); },
         "lvl.json: prefabs: a level file holds only \"objects\""},
        {"a machine prefab", [](json& j) { j["objects"][1]["prefab"] = "Tractor"; },
         "lvl.json: objects[1].prefab: prefab \"Tractor\" is not one a level may use"},
        {"a script component", [](json& j) { j["objects"][4]["components"][0]["type"] = "AutopilotDriver"; },
         "lvl.json: objects[4].components[0].type: component \"AutopilotDriver\" is not one a level may use"},
        {"an object outliving the level", [](json& j) { j["objects"][3]["persistent"] = true; },
         "lvl.json: objects[3].persistent: not allowed"},
        {"settings of a prefab's parts", [](json& j) { j["objects"][1]["set"] = json::array(); },
         "lvl.json: objects[1].set: not allowed"},
        {"a path in a text", [](json& j) { j["objects"][3]["name"] = "../../profile"; },
         "lvl.json: objects[3].name: a level file holds no paths"},
        {"a reference outside the file",
         [](json& j) { j["objects"][4]["components"][1]["fields"]["gate"]["ref"] = 28; },
         "lvl.json: objects[4].components[1].fields.gate"},
        {"no countdown", [](json& j) { j["objects"][0]["components"][0]["fields"]["Timer"] = 0; },
         "lvl.json: objects[0].components[0].fields.Timer: the level needs a countdown"},
        {"items of another task", [](json& j) { j["objects"][5]["grid"]["tag"] = "SunFlower"; },
         "lvl.json: objects[5].grid.tag: a plough level's items are tagged \"Flower\""},
        {"a gate of another task", [](json& j) { j["objects"][2]["tag"] = "BushesGate"; },
         "lvl.json: objects: no Gate tagged \"Crop Gate\""},
        {"a field too large to play",
         [](json& j) {
             // 100 times 51 is 5100 items, just over the limit of 5000.
             j["objects"][5]["grid"]["count"] = {100, 51};
         },
         "lvl.json: objects[5].grid.count: a level has at most 5000 items"},
        {"a root without its setup", [](json& j) { j["objects"][0].erase("components"); },
         "lvl.json: objects[0]: the first object is the level's root"},
    };
    for (const Case& c : cases) {
        // Parsed afresh for each case, so that the edits do not add up.
        json level = Plough();
        c.edit(level);
        const PlayerLevelFile::Read read = ReadText(level.dump());
        EXPECT_FALSE(read.scene) << c.what;
        ASSERT_FALSE(read.faults.empty()) << c.what;
        // rfind with position 0 can match only at the very start, so this asks whether the fault
        // begins with the expected text; the rest of it may vary.
        EXPECT_EQ(read.faults.front().rfind(c.fault, 0), 0u) << c.what << ": " << read.faults.front();
    }
}

TEST_F(PlayerLevelFileTest, TheObjectiveMayHoldASlashAndBrokenJsonIsOneFault) {
    json level = Plough();
    // An object's name with "../" in it is refused as a path, but the objective is free text, so
    // both the slash and the dots have to pass.
    level["objects"][0]["components"][0]["fields"]["objective"] = "Plough 3/4 of the field... then the rest";
    EXPECT_TRUE(ReadText(level.dump()).scene);
    // The text breaks off inside the array, so nothing can be checked beyond the parsing and a
    // single fault is left.
    const PlayerLevelFile::Read broken = ReadText("{\"objects\": [");
    ASSERT_EQ(broken.faults.size(), 1u);
    EXPECT_EQ(broken.faults.front().rfind("lvl.json: malformed JSON", 0), 0u) << broken.faults.front();
}

TEST_F(PlayerLevelFileTest, ValuesOfTheWrongKindAreFaultsNeverACrash) {
    // nlohmann::json throws when a value is read as the wrong type, and no such exception may
    // leave the reader. The last edit keeps the type but empties the list, so there is no root
    // object.
    const std::function<void(json&)> edits[] = {
        [](json& j) { j["objects"] = "none"; },
        [](json& j) { j["objects"][0] = 7; },
        [](json& j) { j["objects"][1]["prefab"] = 5; },
        [](json& j) { j["objects"][5]["grid"] = "grid"; },
        [](json& j) { j["objects"][5]["grid"]["count"] = "many"; },
        [](json& j) { j["objects"][5]["grid"]["tag"] = json::array(); },
        [](json& j) { j["objects"][0]["components"] = json::object(); },
        [](json& j) { j["objects"][0]["components"][0]["fields"] = 3; },
        [](json& j) { j["objects"][0]["components"][0]["fields"]["Timer"] = "soon"; },
        [](json& j) { j["objects"][2]["tag"] = 1; },
        [](json& j) { j["objects"] = json::array(); },
    };
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        json level = Plough();
        edits[i](level);
        // Declared outside EXPECT_NO_THROW, which runs its statement in a block of its own, so
        // that the checks below can still see the result.
        PlayerLevelFile::Read read;
        EXPECT_NO_THROW(read = ReadText(level.dump())) << i;
        EXPECT_FALSE(read.scene) << i;
        EXPECT_FALSE(read.faults.empty()) << i;
    }
}

TEST_F(PlayerLevelFileTest, ALinkIsRefusedEvenToAGoodLevel) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "furrow-player-level-link";
    // A failed ASSERT skips the removal at the end of the test, and create_symlink fails where a
    // link already exists, so leftovers are cleared first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "levels");
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // read. Its content is a valid level, which leaves the link as the only reason to refuse it.
    std::ofstream(folder / "good.json") << PlayerLevelFile::StartingText(*PlayerLevelFile::FindTask("cut"));
    std::filesystem::create_symlink(folder / "good.json", folder / "levels" / "linked.json");
    const PlayerLevelFile::Read read = PlayerLevelFile::FromFile((folder / "levels" / "linked.json").string(),
                                                                 engine.Service<PrefabLibrary>().Lookup());
    EXPECT_FALSE(read.scene);
    ASSERT_FALSE(read.faults.empty());
    EXPECT_EQ(read.faults.front(), "linked.json: is a link; a level is a plain file in the folder");
    std::filesystem::remove_all(folder);
}

TEST(PlayerLevelName, IsAPlainFileName) {
    for (const char* good : {"my field", "a_b-c.1", "Level2"}) EXPECT_TRUE(PlayerLevelFile::CheckName(good)) << good;
    // A single dot or dash inside a name is accepted; refused are an empty name, slashes of either
    // kind, a dot or dash at the start, two dots in a row and a tab.
    for (const char* bad : {"", "..", "../x", "a/b", "a\\b", ".hidden", "-flag", "a..b", "tab\there"})
        EXPECT_FALSE(PlayerLevelFile::CheckName(bad)) << bad;
    // A name of 65 characters is too long, even if each character is allowed.
    EXPECT_FALSE(PlayerLevelFile::CheckName(std::string(65, 'a')));
}

}  // namespace
}  // namespace furrow
