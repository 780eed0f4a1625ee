/*
 * Follows settings from their sources, which are files, folders, text and single overrides, to the
 * typed getters and the services that read them. Later sources override earlier ones key by key,
 * and a dotted key reaches into nested objects. Bad input never stops loading: the faulty file or
 * value is dropped, a default stands, and one line explains why. The fixture gives each test a
 * scratch folder and an engine, and tests that go through several bad inputs build a new engine
 * for each so that log lines and values do not mix.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/services/Application.h"
#include "platform/engine/services/MachineInfo.h"
#include "platform/engine/services/QualitySettings.h"
#include "platform/engine/services/Screen.h"
#include "platform/engine/settings/Settings.h"
#include "platform/text/Expected.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace furrow {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep tests apart even when they run in
        // parallel processes.
        dir = fs::temp_directory_path() / ("furrow-settings-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        engine.log().SetEcho(false);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Returns the full path, which the messages quote. The stream is a temporary that closes at
    // the end of its statement, so the text is on disk before anything loads it. An existing file
    // of that name is overwritten.
    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = dir / name;
        std::ofstream(path) << text;
        return path.string();
    }
    // Valid once something has been logged; the reference points into the engine's log.
    const LogLine& LastLine() { return engine.log().captured().back(); }

    fs::path dir;
    Engine engine;
    // Initialised from engine, so it must stay declared after it.
    Settings& settings = engine.Service<Settings>();
};

TEST_F(SettingsTest, FilesMergeInNameOrderAndLaterFilesOverride) {
    // Written before a.json, so that an order by creation time would give a different result from
    // the order by name.
    Write("b.json", R"({"links": {"rateUs": "https://b.example/rate"}, "ads": {"unit": "late"}})");
    Write("a.json", R"({"links": {"rateUs": "https://a.example/rate", "moreGames": "https://a.example/more"},
                        "ads": {"unit": "early", "keep": 7}})");
    // Not JSON, so the load would report a fault if files with other extensions were read.
    Write("notes.txt", "not read");

    EXPECT_TRUE(settings.LoadDirectory(dir.string()));
    EXPECT_EQ(settings.GetString("links.rateUs"), "https://b.example/rate");
    EXPECT_EQ(settings.GetString("links.moreGames"), "https://a.example/more");
    EXPECT_EQ(settings.GetString("ads.unit"), "late");
    // Only a.json has this key. It survives because the two "ads" objects are merged, not replaced
    // one by the other.
    EXPECT_EQ(settings.GetInt("ads.keep", 0), 7);
}

TEST_F(SettingsTest, TheRepositorySettingsLoadCleanly) {
    // Checks the real data files, so a syntax error or a lost key there fails here before a game
    // run meets it.
    EXPECT_TRUE(settings.LoadDirectory(std::string(FURROW_SOURCE_DIR) + "/data/settings"));
    EXPECT_EQ(settings.GetString("platform"), "linux");
    EXPECT_FALSE(settings.GetStringList("allowedUrls").empty());
}

TEST_F(SettingsTest, AnUnreadableFileIsOneLineNamingFileAndReasonAndKeepsTheDefaults) {
    struct Case {
        std::string text;
        const char* reason;
    };
    // The first text nests 20000 arrays, far beyond the 256 levels allowed, and its reported path
    // is cut short to keep the line readable. In the second, the comma is character 23, so the
    // parser stops at the closing brace in column 24. The last two are valid JSON, but have no
    // keys to merge.
    const Case cases[] = {
        {R"({"platform": "android", "deep": )" + std::string(20000, '[') + std::string(20000, ']') + "}",
         ": deep[0][0][0][0][0][0][0]...: nested too deeply (more than 256 levels)"},
        {R"({"platform": "android",})", "parse error at line 1, column 24"},
        {R"({"platform": )", "parse error"},
        {"", "parse error"},
        {R"(["platform", "android"])", "the top level is not a JSON object"},
        {"42", "the top level is not a JSON object"},
    };
    // Sorts before z_bad.json, so it is already merged when the bad file fails, and must stay
    // merged.
    Write("a_good.json", R"({"network": "lan"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        Engine fresh;
        fresh.log().SetEcho(false);
        Settings& s = fresh.Service<Settings>();
        // The same name is written on each pass, so the folder holds exactly one bad file at a
        // time.
        const std::string bad = Write("z_bad.json", c.text);

        const Expected<void, Faults> read = s.LoadDirectory(dir.string());
        // Must stop the test on failure, because back() below needs an entry.
        ASSERT_EQ(read.faults().size(), 1u);
        const std::string& line = read.faults().back();
        // Parser messages and file text can contain line breaks, which must not reach the log
        // line.
        EXPECT_EQ(line.find('\n'), std::string::npos);
        EXPECT_TRUE(line.starts_with("Settings: " + bad + ": ")) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        EXPECT_TRUE(line.ends_with("; using the defaults for this file")) << line;
        // Some of the bad texts do set platform to android before the error. Getting linux back
        // shows that nothing is taken from a file that fails part way.
        EXPECT_EQ(s.GetString("platform", "linux"), "linux");
        EXPECT_EQ(s.GetString("network"), "lan");  // the good file still counts
    }
}

TEST_F(SettingsTest, AMissingFileOrDirectoryIsAClearLine) {
    // A single file gives one error, whereas a directory gives a list of faults, since several of
    // its files can fail.
    EXPECT_EQ(settings.LoadFile((dir / "absent.json").string()).error(),
              "Settings: " + (dir / "absent.json").string() +
                  ": cannot be read: No such file or directory; using the defaults");
    EXPECT_EQ(settings.LoadDirectory((dir / "nowhere").string()).faults(),
              Faults{"Settings: " + (dir / "nowhere").string() + ": no such directory; using the defaults"});
    EXPECT_EQ(settings.GetInt("systemMemoryMB", 2048), 2048);
}

TEST_F(SettingsTest, CommandLineOverridesWithDottedKeys) {
    // The loaded text gives the overrides something to replace: a nested string, and a number
    // where an object will be needed.
    ASSERT_TRUE(settings.LoadText(R"({"links": {"rateUs": "https://file.example"}, "quality": 3})", "app.json"));
    struct Case {
        const char* key;
        const char* value;
        std::string asText;
    };
    // Each value must read back as the exact text given, whatever kind it looks like: 6144 and
    // true stay readable as strings, and typed quotation marks are kept.
    const Case cases[] = {
        {"links.rateUs", "market://details?id=x", "market://details?id=x"},
        {"systemMemoryMB", "6144", "6144"},
        {"ads.admob.enabled", "true", "true"},
        {"quality.level", "1", "1"},  // "quality" was a number: now an object
        {"ads.unit", "ca-app-pub-0000/1111", "ca-app-pub-0000/1111"},
        {"note", "\"quoted\"", "\"quoted\""},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        settings.Set(c.key, c.value);
        // The fallback "unset" tells a missing key from one set to an empty string, which must
        // come back empty.
        EXPECT_EQ(settings.GetString(c.key, "unset"), c.asText) << c.key;
    }
    // The same overrides also read as a number and a boolean, so the kind is settled by the getter
    // used.
    EXPECT_EQ(settings.GetInt("systemMemoryMB", 0), 6144);
    EXPECT_TRUE(settings.GetBool("ads.admob.enabled", false));
    EXPECT_EQ(settings.GetInt("quality.level", 0), 1);
    // Text holding a JSON array reads back as a list, which lets a command line replace a whole
    // list.
    settings.Set("allowedUrls", R"(["https://a.example/*", "market://b"])");
    EXPECT_EQ(settings.GetStringList("allowedUrls"), (std::vector<std::string>{"https://a.example/*", "market://b"}));
}

TEST_F(SettingsTest, AValueOfTheWrongKindFallsBackWithALogLine) {
    ASSERT_TRUE(settings.LoadText(R"({"memory": "lots", "flag": "yes", "list": [1, 2], "obj": {"a": 1}})", "app.json"));
    EXPECT_EQ(settings.GetInt("memory", 4096), 4096);
    EXPECT_EQ(LastLine().text, "Settings: memory is \"lots\", not a whole number; ignored, the default 4096 stands");
    // The fallback is also true, so the result alone would not show whether "yes" had been
    // converted; the log line settles it.
    EXPECT_TRUE(settings.GetBool("flag", true));
    EXPECT_EQ(LastLine().text, "Settings: flag is \"yes\", not true or false; ignored, the default true stands");
    // Numbers are not turned into strings, so a list holding only numbers comes back empty.
    EXPECT_TRUE(settings.GetStringList("list").empty());
    EXPECT_EQ(settings.GetString("obj", "none"), "none");
    EXPECT_FLOAT_EQ(settings.GetFloat("missing", 1.5f), 1.5f);
}

// What the engine's own services read from data/settings: each unusable value
// is said once, with the key, the reason and the default that stands.
TEST_F(SettingsTest, AnUnusableServiceSettingIsSaidOnceWithTheDefaultThatStands) {
    struct Case {
        const char* json;
        // Asks the service, not Settings, so the service's own range check and default are what is
        // tested. Results are cast to int so that one table can hold them all.
        std::function<int(Engine&)> read;
        int expected;
        // Compared as a prefix, so a line can stop before a part that varies, such as the
        // machine's own memory size or the highest quality level.
        const char* line;
    };
    // The memory case is 2 to the power 40, which does not fit in an int and would become 0 if cut
    // to 32 bits. That 0 lies in the accepted range, so the cut would go unnoticed without a check
    // on the full value.
    const Case cases[] = {
        {R"({"screen": {"width": "wide"}})", [](Engine& e) { return e.Service<Screen>().width(); },
         Screen::kDefaultWidth,
         "Settings: screen.width is \"wide\", not a whole number from 1 up; ignored, the default 1920 stands"},
        {R"({"screen": {"height": -5}})", [](Engine& e) { return e.Service<Screen>().height(); },
         Screen::kDefaultHeight,
         "Settings: screen.height is -5, not a whole number from 1 up; ignored, the default 1080 stands"},
        {R"({"platform": 7})", [](Engine& e) { return int(e.Service<Application>().platform()); },
         int(RuntimePlatform::Linux),
         "Settings: platform is 7, not android, linux or windows-editor; ignored, linux stands"},
        {R"({"systemMemoryMB": 1099511627776})", [](Engine& e) { return e.Service<Application>().systemMemorySize(); },
         ReadSystemMemoryMB().value_or(0),
         "Settings: systemMemoryMB is 1099511627776, not a whole number from 0 to 2147483647; ignored, the default "},
        {R"({"quality": {"level": 9}})", [](Engine& e) { return e.Service<QualitySettings>().GetQualityLevel(); },
         QualitySettings::kDefaultLevel, "Settings: quality.level is 9, not a whole number from 0 to "},
        {R"({"quality": {"antiAliasing": 3}})", [](Engine& e) { return e.Service<QualitySettings>().antiAliasing(); },
         0, "Settings: quality.antiAliasing is 3, not 0, 2, 4 or 8 samples; ignored, the default 0 stands"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new engine for each case, since the count of lines below covers its whole log.
        Engine fresh;
        fresh.log().SetEcho(false);
        ASSERT_TRUE(fresh.Service<Settings>().LoadText(c.json, "app.json"));
        EXPECT_EQ(c.read(fresh), c.expected);
        // The second read must give the same default without logging again; the count below would
        // otherwise be 2.
        EXPECT_EQ(c.read(fresh), c.expected);
        std::vector<std::string> said;
        for (const LogLine& line : fresh.log().captured())
            if (line.text.starts_with("Settings: ")) said.push_back(line.text);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_TRUE(said[0].starts_with(c.line)) << said[0];
        // The complaint is a warning, and nothing is logged after it.
        EXPECT_EQ(fresh.log().captured().back().level, LogLevel::Warning);
    }
}

}  // namespace
}  // namespace furrow
