/*
 * Checks how the window's settings survive a trip through a JSON file. Save writes them, and Load
 * and FromText read them: a bad value costs only its own setting, which falls back to its default
 * with one line in the log, while a file that can't be read as an object gives the defaults whole.
 * The tests share a scratch folder and a log whose captured lines they count, so the log is
 * cleared before each case in a table. The last test stands apart and fits window sizes to a
 * display.
 */
#include "platform/engine/core/Log.h"
#include "platform/render/WindowSettings.h"
#include "platform/text/Expected.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <unistd.h>

namespace furrow {

// Failures show the settings as the file would.
void PrintTo(const WindowSettings& settings, std::ostream* out) { *out << settings.ToText(); }

namespace test {
namespace {

namespace fs = std::filesystem;

class WindowSettingsFile : public ::testing::Test {
protected:
    // The folder is emptied first as well as last, since a run that was cut short leaves its files
    // behind and process numbers come round again.
    WindowSettingsFile() {
        log.SetEcho(false);
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~WindowSettingsFile() override { fs::remove_all(folder); }

    std::string Path(const std::string& name) const { return (folder / name).string(); }
    void Write(const std::string& path, const std::string& text) const { std::ofstream(path) << text; }

    Log log;
    const fs::path folder = fs::temp_directory_path() / ("furrow-window-settings-" + std::to_string(::getpid()));
};

// A file as an earlier version of the game wrote it keeps reading the same.
TEST_F(WindowSettingsFile, AStoredFileReadsBackAsThePlayerLeftIt) {
    const WindowSettings read =
        WindowSettings::Load(FURROW_SOURCE_DIR "/tests/fixtures/window/window-settings.json", log);
    EXPECT_TRUE(log.captured().empty());
    EXPECT_EQ(read.width, 1600);
    EXPECT_EQ(read.height, 900);
    EXPECT_TRUE(read.fullscreen);
    EXPECT_EQ(read.volumePercent, 35);
    EXPECT_EQ(read.quality, 0);
    EXPECT_DOUBLE_EQ(read.uiScale, 1.25);
    EXPECT_EQ(read.keys.KeysOf(PlayerAction::Forward), (KeyBindings::Keys{"I", "Up"}));
    EXPECT_EQ(read.keys.KeysOf(PlayerAction::ChangeCamera), (KeyBindings::Keys{"V", "Keypad 5"}));
    EXPECT_EQ(read.keys.KeysOf(PlayerAction::Handbrake), (KeyBindings::Keys{"Left Shift", ""}));
    EXPECT_EQ(read.keys.KeysOf(PlayerAction::GoBack), (KeyBindings::Keys{"Backspace", ""}));
    // Both slots empty is kept as the player's choice: the default key F10 isn't put back.
    EXPECT_EQ(read.keys.KeysOf(PlayerAction::Settings), (KeyBindings::Keys{"", ""}));
    // Escape was the default of "back" only; in this file no action has it.
    EXPECT_FALSE(read.keys.ActionOf("Escape"));
}

TEST_F(WindowSettingsFile, WhatIsSavedLoadsAgainAndLeavesNoTemporaryFile) {
    WindowSettings chosen;
    chosen.width = 1920;
    chosen.height = 1080;
    // Zero has to survive as a value and not be taken for a missing setting, whose default is 100.
    chosen.volumePercent = 0;
    chosen.musicPercent = 25;
    chosen.effectsPercent = 60;
    // Quality is a number here but a name in the file, as the bad-value cases below show, so this
    // checks both conversions.
    chosen.quality = 5;
    chosen.uiScale = 0.75;
    chosen.ghost = false;
    chosen.keys.Bind(PlayerAction::ChangeCamera, 1, "F1");
    chosen.keys.Bind(PlayerAction::Handbrake, 0, "W");  // forward keeps only Up
    // The nested folder doesn't exist yet, so Save has to make it.
    const std::string path = Path("nested/window-settings.json");
    ASSERT_TRUE(chosen.Save(path));
    EXPECT_EQ(WindowSettings::Load(path, log), chosen);
    EXPECT_TRUE(log.captured().empty());
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    // Saving again replaces the file whole.
    chosen.fullscreen = true;
    ASSERT_TRUE(chosen.Save(path));
    EXPECT_EQ(WindowSettings::Load(path, log), chosen);
}

TEST_F(WindowSettingsFile, ABadValueFallsBackToThatSettingsDefaultWithOneLogLine) {
    struct Case {
        const char* json;
        const char* line;  // the log line's tail
    };
    const WindowSettings defaults;
    // Each line names the setting, the value found, what is allowed and the default used. Bad
    // values aren't pulled to the nearest limit: musicVolume 120 gives the default 70 and not 100,
    // and volume -1 gives the default 100 and not 0.
    const Case cases[] = {
        {R"({"width": 100})", R"("width" is 100, not a whole number 640-7680; using 1280)"},
        {R"({"width": 1280.5})", R"("width" is 1280.5, not a whole number 640-7680; using 1280)"},
        {R"({"height": "tall"})", R"("height" is "tall", not a whole number 360-4320; using 720)"},
        {R"({"fullscreen": 1})", R"("fullscreen" is 1, not true or false; using false)"},
        {R"({"volume": 101})", R"("volume" is 101, not a whole number 0-100; using 100)"},
        {R"({"volume": -1})", R"("volume" is -1, not a whole number 0-100; using 100)"},
        {R"({"musicVolume": 120})", R"("musicVolume" is 120, not a whole number 0-100; using 70)"},
        {R"({"quality": "Best"})",
         R"("quality" is "Best", not "Automatic" or a quality level such as "Medium"; using "Automatic")"},
        {R"({"quality": 3})",
         R"("quality" is 3, not "Automatic" or a quality level such as "Medium"; using "Automatic")"},
        {R"({"uiScale": 3})", R"("uiScale" is 3, not a number 0.5-2; using 1)"},
        {R"({"ghost": "off"})", R"("ghost" is "off", not true or false; using true)"},
        {R"({"keys": ["W"]})", R"("keys" is ["W"], not an object of actions and their keys; using the default keys)"},
        {R"({"keys": {"forward": ["W", "Up", "I"]}})",
         R"("keys.forward" is ["W","Up","I"], not a list of up to two key names; using the default keys)"},
        {R"({"keys": {"forward": ["Hyper"]}})",
         R"("keys.forward" is ["Hyper"], not a list of up to two key names; using the default keys)"},
        {R"({"keys": {"forward": "W"}})",
         R"("keys.forward" is "W", not a list of up to two key names; using the default keys)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The log keeps its lines from case to case; without this the count of one would hold only
        // for the first.
        log.ClearCapture();
        EXPECT_EQ(WindowSettings::FromText(c.json, "test.json", log), defaults);
        ASSERT_EQ(log.captured().size(), 1u);
        EXPECT_EQ(log.captured().front().text, std::string("Window settings: test.json: ") + c.line);
    }
}

TEST_F(WindowSettingsFile, TheGoodSettingsBesideABadOneAreKeptAndUnknownNamesSkipped) {
    // Volume alone is out of range and earns the one log line; "colour" and the action "jump" are
    // unknown and pass silently. J is still free for "left", as the skipped "jump" doesn't claim
    // it.
    const WindowSettings read = WindowSettings::FromText(
        R"({"volume": 250, "width": 1920, "height": 1080, "colour": "red", "keys": {"jump": ["J"], "left": ["J"]}})",
        "test.json", log);
    EXPECT_EQ(log.captured().size(), 1u);
    EXPECT_EQ(read.volumePercent, 100);
    EXPECT_EQ(read.width, 1920);
    EXPECT_EQ(read.height, 1080);
    // A list in the file replaces both slots, so one name leaves the second empty.
    EXPECT_EQ(read.keys.KeysOf(PlayerAction::Left), (KeyBindings::Keys{"J", ""}));
    EXPECT_EQ(read.keys.KeysOf(PlayerAction::Forward), KeyBindings::Defaults().KeysOf(PlayerAction::Forward));
}

TEST_F(WindowSettingsFile, AMissingFileIsTheDefaultsAndAnUnreadableOneALogLine) {
    EXPECT_EQ(WindowSettings::Load(Path("none.json"), log), WindowSettings{});
    EXPECT_TRUE(log.captured().empty());

    // A folder exists but can't be read as a file, so unlike the missing one it is reported.
    fs::create_directories(Path("a-folder.json"));
    EXPECT_EQ(WindowSettings::Load(Path("a-folder.json"), log), WindowSettings{});
    ASSERT_EQ(log.captured().size(), 1u);
    EXPECT_EQ(log.captured().back().text,
              "Window settings: \"" + Path("a-folder.json") + "\" is a folder, not a file; using the defaults");

    // The parser counts columns from 1 and reports where it ran out: the unfinished object is 14
    // characters long, so its error is at column 15, and that of the empty text at column 1.
    const std::pair<const char*, const char*> broken[] = {
        {"", "malformed JSON: parse error at line 1, column 1"},
        {"{\"width\": 1920", "malformed JSON: parse error at line 1, column 15"},
        {"[1920, 1080]", "the top level is not a JSON object"},
    };
    for (const auto& [text, reason] : broken) {
        SCOPED_TRACE(text);
        Write(Path("broken.json"), text);
        log.ClearCapture();
        EXPECT_EQ(WindowSettings::Load(Path("broken.json"), log), WindowSettings{});
        ASSERT_EQ(log.captured().size(), 1u);
        EXPECT_THAT(log.captured().back().text,
                    testing::AllOf(testing::StartsWith("Window settings: \"" + Path("broken.json") + "\": " + reason),
                                   testing::EndsWith("; using the defaults")));
    }
}

TEST_F(WindowSettingsFile, AFileThatCannotBeWrittenSaysWhyAndTheOldOneStays) {
    Write(Path("blocker"), "a file where a folder would be");
    // A plain file stands where the folder should be, so the path can't be entered and the system
    // answers "Not a directory".
    const Expected<> blocked = WindowSettings{}.Save(Path("blocker/window-settings.json"));
    EXPECT_EQ(blocked.error(), "Window settings: \"" + Path("blocker/window-settings.json") +
                                   "\" cannot be written: Not a directory; no file was made; the settings "
                                   "are not saved");

    // A folder in the file's place cannot be replaced: it stays as it was.
    fs::create_directories(Path("taken.json/inside"));
    EXPECT_FALSE(WindowSettings{}.Save(Path("taken.json")));
    EXPECT_TRUE(fs::is_directory(Path("taken.json/inside")));
    // Only "blocker" and "taken.json" may be in the folder; a third entry would be a leftover of
    // the failed saves.
    EXPECT_EQ(std::distance(fs::directory_iterator(Path("")), fs::directory_iterator()), 2) << "no temporary file left";
}

TEST(WindowPlacement, AWindowLargerThanTheDisplayOpensShrunkToFitWithItsShape) {
    // The shape is kept by scaling both sides by one factor. 1280x720 becomes 1008x567 on
    // 1024x768, where the width is the limit: 1008 * 9 / 16 = 567. 1920x1080 becomes 1180x664 on
    // 1366x728, where the height is: 664 * 16 / 9 = 1180.4. An exact fit isn't shrunk, a window
    // with room to spare isn't enlarged, and a display size of 0 changes nothing.
    const struct {
        int width, height, usableWidth, usableHeight;
        int fittedWidth, fittedHeight;
    } cases[] = {
        {1280, 720, 1024, 768, 1008, 567},   // the 4:3 laptop: the frame's borders fit beside it
        {1280, 720, 1280, 720, 1280, 720},   // just fits (a bare display has no frame)
        {1280, 720, 1920, 1040, 1280, 720},  // room to spare
        {1920, 1080, 1366, 728, 1180, 664},  // a panel takes part of the height
        {1280, 720, 0, 0, 1280, 720},        // an unknown display
    };
    for (const auto& c : cases) {
        int width = c.width, height = c.height;
        WindowSettings::FitToDisplay(width, height, c.usableWidth, c.usableHeight);
        EXPECT_EQ(width, c.fittedWidth) << c.usableWidth << "x" << c.usableHeight;
        EXPECT_EQ(height, c.fittedHeight) << c.usableWidth << "x" << c.usableHeight;
    }
}

}  // namespace
}  // namespace test
}  // namespace furrow
