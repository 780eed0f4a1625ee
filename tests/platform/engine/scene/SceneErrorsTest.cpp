/*
 * Feeds broken scenes to SceneReader and checks the message each one earns: the file name, the
 * path of keys and indexes to the fault, and the reason. The table holds one fault per row and
 * looks for it in the first error. The tests after it cover what a row cannot show: the nesting
 * limit, which objects a parent loop is blamed on, an unreadable file, the cap on the list, and a
 * failed load through the engine. Reading hands its faults back to the caller; the last test shows
 * when they go to the log instead.
 */
#include "SceneTestTypes.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/scene/SceneReader.h"
#include "platform/text/Expected.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

struct BrokenScene {
    // Also becomes the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores, as GoogleTest requires.
    const char* name;
    const char* text;
    const char* expected;  // a fragment of the error line
};

// Prints the short name when a case fails, not the whole scene text.
void PrintTo(const BrokenScene& c, std::ostream* os) { *os << c.name; }

class SceneErrors : public ::testing::TestWithParam<BrokenScene> {};

// The one prefab known from outside the scene, made of a single default object. It lives at
// namespace scope because the lookup hands out a pointer to it.
const PrefabDescription kTinyPrefab{"Crate", {ObjectDescription{}}};

TEST_P(SceneErrors, NameTheFileThePathAndTheReason) {
    // A null pointer is the lookup's way of saying that no prefab has this name, and the reader
    // turns it into an "unknown prefab" fault.
    const SceneReader::PrefabLookup library = [](std::string_view name) {
        return name == "Crate" ? &kTinyPrefab : nullptr;
    };
    const auto read = SceneReader::Read(GetParam().text, "bad.json", library);
    EXPECT_FALSE(read);
    const Faults& errors = read.faults();
    ASSERT_FALSE(errors.empty());
    // Only the first fault has to match, so a row may cause further ones without failing.
    EXPECT_NE(errors[0].find(GetParam().expected), std::string::npos) << errors[0];
    // Holds for the parser's own messages as well: each fault has to fit on one line, even when
    // the scene text spans several.
    for (const std::string& e : errors) EXPECT_EQ(e.find('\n'), std::string::npos) << e;
}

// Joins string literals at compile time, so the body must itself be a literal. Rows that need a
// "prefabs" section write out the whole text instead.
#define OBJ(body) "{\"objects\": [" body "]}"

// Indexes in the paths count from zero. In MalformedJson the second line is two spaces and then
// the object, so column 12 is the closing brace after the stray comma. DuplicateId blames the
// later object, objects[2]. GridTooLarge asks for 100000 x 100000, or 10000000000 copies, against
// a limit of 1000000. PrefabReferenceOutside shows that a prefab sees only its own ids: the scene
// does have an object 7, but the reference inside Cart still dangles. PartIdTaken clashes with the
// id of the instance itself.
INSTANTIATE_TEST_SUITE_P(
    SceneBroken, SceneErrors,
    ::testing::Values(
        BrokenScene{"MalformedJson", "{\"objects\": [\n  {\"id\": 1,}\n]}",
                    "bad.json: malformed JSON: parse error at line 2, column 12"},
        BrokenScene{"Empty", "", "bad.json: malformed JSON"},
        BrokenScene{"NotAnObject", "[1, 2]", "bad.json: expected a scene {\"objects\": [...]}, got array"},
        BrokenScene{"NoObjects", "{}", "bad.json: objects: missing"},
        BrokenScene{"UnknownTopKey", "{\"objects\": [], \"lights\": 1}", "bad.json: lights: unknown key"},
        BrokenScene{"MissingId", OBJ("{\"name\": \"A\"}"), "bad.json: objects[0].id: missing"},
        BrokenScene{"BadName", OBJ("{\"id\": 1, \"name\": 5}"),
                    "bad.json: objects[0].name: expected a text, got number"},
        BrokenScene{"DuplicateId", OBJ("{\"id\": 1}, {\"id\": 2}, {\"id\": 1}"),
                    "bad.json: objects[2].id: duplicate id 1"},
        BrokenScene{
            "UnknownComponent",
            OBJ("{\"id\": 1}, {\"id\": 2, \"components\": [{\"type\": \"SceneProbe\"}, {\"type\": \"Windmill\"}]}"),
            "bad.json: objects[1].components[1].type: unknown component type \"Windmill\""},
        BrokenScene{"UnknownField",
                    OBJ("{\"id\": 1, \"components\": [{\"type\": \"SceneProbe\", \"fields\": {\"WaitTime\": 3}}]}"),
                    "bad.json: objects[0].components[0].fields.WaitTime: SceneProbe has no field \"WaitTime\""},
        BrokenScene{"ReadOnlyField",
                    OBJ("{\"id\": 1, \"components\": [{\"type\": \"SceneProbe\", \"fields\": {\"KEY\": \"x\"}}]}"),
                    "bad.json: objects[0].components[0].fields.KEY: SceneProbe.KEY is read-only"},
        BrokenScene{
            "WrongValueType",
            OBJ("{\"id\": 1, \"components\": [{\"type\": \"SceneMarker\", \"fields\": {\"weight\": \"heavy\"}}]}"),
            "bad.json: objects[0].components[0].fields.weight: expected a number, got string"},
        BrokenScene{"WrongElement",
                    OBJ("{\"id\": 1, \"components\": [{\"type\": \"SceneProbe\", \"fields\": {\"items\": [null, "
                        "{\"ref\": 1}, true]}}]}"),
                    "bad.json: objects[0].components[0].fields.items[2]: expected null or {\"ref\": id}, got boolean"},
        BrokenScene{
            "DanglingReference",
            OBJ("{\"id\": 1, \"components\": [{\"type\": \"SceneProbe\", \"fields\": {\"other\": {\"ref\": 9}}}]}"),
            "bad.json: objects[0].components[0].fields.other: dangling reference: no object with id 9"},
        BrokenScene{
            "MissingComponentOfReference",
            OBJ("{\"id\": 1, \"components\": [{\"type\": \"SceneProbe\", \"fields\": {\"marker\": {\"ref\": 2}}}]}, "
                "{\"id\": 2}"),
            "bad.json: objects[0].components[0].fields.marker: object 2 has no SceneMarker for a Ref<SceneMarker>"},
        BrokenScene{"DanglingParent", OBJ("{\"id\": 1, \"parent\": 4}"),
                    "bad.json: objects[0].parent: dangling reference: no object with id 4"},
        BrokenScene{"ParentLoop", OBJ("{\"id\": 1, \"parent\": 2}, {\"id\": 2, \"parent\": 1}"),
                    "bad.json: objects[0].parent: the parent chain loops back"},
        BrokenScene{"ParentOfItself", OBJ("{\"id\": 1}, {\"id\": 2, \"parent\": 2}"),
                    "bad.json: objects[1].parent: the parent chain loops back to this object"},
        BrokenScene{"BadTransform", OBJ("{\"id\": 1, \"transform\": {\"position\": [1, 2]}}"),
                    "bad.json: objects[0].transform.position: expected an array of 3 numbers, 2 elements"},
        BrokenScene{"OutOfFloatRange", OBJ("{\"id\": 1, \"transform\": {\"scale\": [1, 1e300, 1]}}"),
                    "bad.json: objects[0].transform.scale[1]: expected a number, got 1e+300"},
        BrokenScene{"UnknownObjectKey", OBJ("{\"id\": 1, \"colour\": 2}"), "bad.json: objects[0].colour: unknown key"},
        BrokenScene{"UnknownPrefab", OBJ("{\"id\": 1, \"prefab\": \"Windmill\"}"),
                    "bad.json: objects[0].prefab: unknown prefab \"Windmill\""},
        BrokenScene{"GridUnknownPrefab", OBJ("{\"grid\": {\"prefab\": \"Windmill\", \"count\": [2, 2]}}"),
                    "bad.json: objects[0].grid.prefab: unknown prefab \"Windmill\""},
        BrokenScene{"GridBadCount", OBJ("{\"grid\": {\"prefab\": \"Crate\", \"count\": [2, -1]}}"),
                    "bad.json: objects[0].grid.count: expected two whole numbers"},
        BrokenScene{"GridTooLarge", OBJ("{\"grid\": {\"prefab\": \"Crate\", \"count\": [100000, 100000]}}"),
                    "bad.json: objects[0].grid.count: more than 1000000 objects"},
        BrokenScene{"GridDanglingParent", OBJ("{\"grid\": {\"prefab\": \"Crate\", \"count\": [1, 1], \"parent\": 3}}"),
                    "bad.json: objects[0].grid.parent: dangling reference: no object with id 3"},
        BrokenScene{
            "PrefabReferenceOutside",
            "{\"prefabs\": {\"Cart\": {\"objects\": [{\"id\": 1, \"components\": [{\"type\": \"SceneProbe\", "
            "\"fields\": {\"other\": {\"ref\": 7}}}]}]}}, "
            "\"objects\": [{\"id\": 7, \"prefab\": \"Cart\"}]}",
            "bad.json: prefabs.Cart.objects[0].components[0].fields.other: dangling reference: no object with id 7"},
        BrokenScene{"SetOnAPlainObject", OBJ("{\"id\": 1, \"set\": []}"),
                    "bad.json: objects[0].set: only an instance of a prefab takes settings for its parts"},
        BrokenScene{
            "SetOnAMissingPart",
            "{\"prefabs\": {\"Cart\": {\"objects\": [{\"id\": 1, \"components\": [{\"type\": \"SceneProbe\"}]}]}}, "
            "\"objects\": [{\"id\": 7, \"prefab\": \"Cart\", \"set\": [{\"object\": \"Wheel\", \"type\": "
            "\"SceneProbe\"}]}]}",
            "bad.json: objects[0].set[0].object: prefab \"Cart\" has no part \"Wheel\""},
        BrokenScene{"SetOnAComponentThePartLacks",
                    "{\"prefabs\": {\"Cart\": {\"objects\": [{\"id\": 1}]}}, "
                    "\"objects\": [{\"id\": 7, \"prefab\": \"Cart\", \"set\": [{\"type\": \"SceneProbe\"}]}]}",
                    "bad.json: objects[0].set[0].type: that part of \"Cart\" has no SceneProbe"},
        BrokenScene{
            "SetDanglingReference",
            "{\"prefabs\": {\"Cart\": {\"objects\": [{\"id\": 1, \"components\": [{\"type\": \"SceneProbe\"}]}]}}, "
            "\"objects\": [{\"id\": 7, \"prefab\": \"Cart\", \"set\": [{\"type\": \"SceneProbe\", \"fields\": "
            "{\"other\": {\"ref\": 8}}}]}]}",
            "bad.json: objects[0].set[0].fields.other: dangling reference: no object with id 8"},
        BrokenScene{"PartIdOfAMissingPart",
                    "{\"prefabs\": {\"Cart\": {\"objects\": [{\"id\": 1}]}}, "
                    "\"objects\": [{\"id\": 7, \"prefab\": \"Cart\", \"parts\": {\"Wheel\": 8}}]}",
                    "bad.json: objects[0].parts.Wheel: prefab \"Cart\" has no part \"Wheel\""},
        BrokenScene{
            "PartIdTaken",
            "{\"prefabs\": {\"Cart\": {\"objects\": [{\"id\": 1}, {\"id\": 2, \"name\": \"Wheel\", \"parent\": 1}]}}, "
            "\"objects\": [{\"id\": 7, \"prefab\": \"Cart\", \"parts\": {\"Wheel\": 7}}]}",
            "bad.json: objects[0].parts.Wheel: duplicate id 7"},
        BrokenScene{"PrefabOrphan",
                    "{\"prefabs\": {\"Cart\": {\"objects\": [{\"id\": 1}, {\"id\": 2}]}}, \"objects\": []}",
                    "bad.json: prefabs.Cart.objects[1]: every object of a prefab but the first needs a parent"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SceneErrors, NestingTooDeepIsRefusedBeforeAnythingWalksIt) {
    // Holds std::string because the deep texts are put together at run time; a pointer into them
    // would dangle.
    struct Case {
        std::string text;
        std::string expected;
    };
    // Gives `depth` opening brackets and as many closing ones: nested(3) is "[[[]]]".
    const auto nested = [](int depth) {
        return std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']');
    };
    // The expected paths stop after eight steps and end in "...": objects, [0], components, [0],
    // fields, items, [0], [0] in the first case, and eight times [0] in the second. Without that
    // cut, 20000 levels would make an enormous message. The second case has 257 levels, one more
    // than allowed.
    const Case cases[] = {
        {R"({"objects": [{"id": 1, "components": [{"type": "SceneProbe", "fields": {"items": )" + nested(20000) +
             "}}]}]}",
         "bad.json: objects[0].components[0].fields.items[0][0]...: nested too deeply (more than 256 levels)"},
        {nested(257), "bad.json: [0][0][0][0][0][0][0][0]...: nested too deeply (more than 256 levels)"},
        {R"({"objects": [], "prefabs": {"P": )" + nested(300) + "}}",
         "bad.json: prefabs.P[0][0][0][0][0][0]...: nested too deeply"},
    };
    for (const Case& c : cases) {
        const auto read = SceneReader::Read(c.text, "bad.json", nullptr);
        EXPECT_FALSE(read);
        const Faults& errors = read.faults();
        // Depth is the only fault reported. The first case would otherwise also earn faults about
        // its items, and the second is not even a scene object.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with(c.expected)) << errors[0];
    }
    // 256 levels is still a scene file, and its fault is the ordinary one.
    const auto read = SceneReader::Read(R"({"objects": )" + nested(255) + "}", "ok.json", nullptr);
    // The outer braces are one level and the arrays add 255, which makes exactly 256. The read
    // still fails, since an array is no scene object, but for that reason and not for its depth.
    EXPECT_FALSE(read);
    const Faults& errors = read.faults();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].find("nested too deeply"), std::string::npos) << errors[0];
}

TEST(SceneErrors, ALoopIsNamedOnlyOnTheObjectsThatFormIt) {
    // 3 hangs below the loop 1 -> 2 -> 1; 4 is a plain child.
    const auto read = SceneReader::Read(OBJ("{\"id\": 3, \"parent\": 1}, {\"id\": 1, \"parent\": 2}, {\"id\": 2, "
                                            "\"parent\": 1}, {\"id\": 4, \"parent\": 3}"),
                                        "bad.json", nullptr);
    EXPECT_FALSE(read);
    const Faults& errors = read.faults();
    // The indexes are places in the file, not ids: objects[1] is id 1 and objects[2] is id 2.
    // Going up from 3 leads to 1, 2 and 1 again without ever returning to 3, so objects[0] gets no
    // fault, and neither does its child 4.
    EXPECT_EQ(errors,
              (std::vector<std::string>{"bad.json: objects[1].parent: the parent chain loops back to this object",
                                        "bad.json: objects[2].parent: the parent chain loops back to this object"}));
}

TEST(SceneErrors, MissingFileIsReported) {
    const auto read = SceneReader::ReadFile("/nonexistent/Farm.json", nullptr);
    EXPECT_FALSE(read);
    const Faults& errors = read.faults();
    ASSERT_EQ(errors.size(), 1u);
    // The reason is the system's own text for a missing file. It is the only fault, so no JSON
    // error follows from having nothing to parse.
    EXPECT_EQ(errors[0], "/nonexistent/Farm.json: cannot be read: No such file or directory");
}

TEST(SceneErrors, EveryFaultIsListedUpToALimit) {
    std::string text = "{\"objects\": [";
    // Each object has an unknown key, and from the second on each also repeats id 1. That makes 30
    // + 29 = 59 possible faults, more than the list will hold.
    for (int i = 0; i < 30; ++i) text += std::string(i ? "," : "") + "{\"id\": 1, \"what\": 1}";
    text += "]}";
    const auto read = SceneReader::Read(text, "many.json", nullptr);
    EXPECT_FALSE(read);
    const Faults& errors = read.faults();
    // One line more than the limit: the list stops growing there, however many faults are left.
    EXPECT_EQ(errors.size(), SceneReader::kMaxErrors + 1);
    // The second object has two faults, and its unknown key is listed ahead of its duplicate id.
    EXPECT_EQ(errors[1], "many.json: objects[1].what: unknown key");
}

TEST(SceneErrors, AFailedLoadLeavesTheCurrentSceneRunning) {
    Engine engine;
    engine.log().SetEcho(false);
    // The callback gets the engine and prepares the scene from its text, so any faults in that
    // text belong to the load and not to this registration.
    engine.scenes().AddScene("Good", [](Engine& e) {
        return PrepareSceneText(
            e, R"({"objects": [{"id": 1, "name": "Keep", "components": [{"type": "SceneProbe"}]}]})", "Good.json");
    });
    engine.scenes().AddScene("Bad", [](Engine& e) {
        return PrepareSceneText(e, R"({"objects": [{"id": 1, "components": [{"type": "Nope"}]}]})", "Bad.json");
    });
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Good"));
    // Lets the good scene run for a frame, so the failed loads below meet a scene that is already
    // in play.
    engine.Tick(1.0 / 60);
    GameObject* keep = engine.Find("Keep");
    ASSERT_NE(keep, nullptr);
    // The order matters for the comparison below: first the fault in the file, then the loader's
    // own line saying that the current scene stays.
    const Faults bad{"Bad.json: objects[0].components[0].type: unknown component type \"Nope\"",
                     "Scene \"Bad\" could not be loaded; staying in the current scene"};
    // An immediate load has a caller, who receives both lines in the result. They must not be in
    // the log yet, or the check after the requested load would prove nothing.
    const Expected<void, Faults> now = engine.scenes().LoadSceneNow("Bad");
    EXPECT_FALSE(now);
    EXPECT_EQ(now.faults(), bad);
    // Requested during play, the load happens at the end of the frame: nobody
    // is left to hand the faults to, so the log has them.
    EXPECT_FALSE(engine.log().Contains(bad[0]));
    // Only asks for the load; the tick that follows carries it out.
    engine.scenes().LoadScene("Bad");
    engine.Tick(1.0 / 60);
    for (const std::string& fault : bad) EXPECT_TRUE(engine.log().Contains(fault)) << fault;
    EXPECT_EQ(engine.scenes().activeScene().name, "Good");
    // Compares pointers, so the object has to be the one from before and not a rebuilt one with
    // the same name.
    EXPECT_EQ(engine.Find("Keep"), keep);
    // The component must still be running too: a failed load may not leave the old scene switched
    // off.
    EXPECT_TRUE(keep->GetComponent<SceneProbe>()->isActiveAndEnabled());
}

}  // namespace
}  // namespace furrow::test
