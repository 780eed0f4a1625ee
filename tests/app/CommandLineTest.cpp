/*
 * Feeds word lists to ParseCommandLine and checks the resulting command line, or the reason for
 * refusing it. The first tests cover what each command accepts and which fields its options fill.
 * The last one is a table of refusals, covering unknown words, missing or malformed values,
 * numbers out of range and options given to the wrong command. Only parsing is exercised: no
 * script, level or recording named here has to exist.
 */
#include "app/CommandLine.h"
#include "platform/text/Expected.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

using Words = std::vector<std::string>;

// An option may come before the command, between two scripts or after them, and its value may
// follow as the next word or after "=". The words left over become the scripts in the order given,
// here a.scn and then b.scn.
TEST(AppCommandLine, ReadsCommandsAndFlagsInAnyOrder) {
    const Expected<CommandLine> parsed =
        ParseCommandLine({"--seed", "7", "run", "a.scn", "--profile=/tmp/p.sqlite", "b.scn", "--platform", "android",
                          "--network=none", "--memory-mb", "512", "--log-level", "error", "--userdir", "/tmp/u"});
    ASSERT_TRUE(parsed) << parsed.error();
    const CommandLine& line = *parsed;
    EXPECT_EQ(line.command, AppCommand::Run);
    EXPECT_EQ(line.scripts, (Words{"a.scn", "b.scn"}));
    EXPECT_EQ(line.seed, 7u);
    EXPECT_EQ(line.profile, "/tmp/p.sqlite");
    EXPECT_EQ(line.platform, "android");
    EXPECT_EQ(line.network, "none");
    EXPECT_EQ(line.memoryMB, 512);
    EXPECT_EQ(line.logLevel, LogLevel::Error);
    EXPECT_EQ(line.userDir, "/tmp/u");
    EXPECT_FALSE(line.window);
    // The flag stands right before the script to show that it takes no value: a.scn must still end
    // up among the scripts.
    const Expected<CommandLine> window = ParseCommandLine({"run", "--window", "a.scn"});
    ASSERT_TRUE(window) << window.error();
    EXPECT_TRUE(window->window);
    EXPECT_EQ(window->scripts, Words{"a.scn"});
}

// A run's length is given either in frames or in seconds. A time may have a fraction and an "s"
// behind it, so "2.5s" becomes 2.5, while a frame count must be whole; the refusals below include
// "2.5" frames.
TEST(AppCommandLine, PlayTakesHeadlessAndALength) {
    const Expected<CommandLine> frames = ParseCommandLine({"play", "--headless", "--frames", "120"});
    ASSERT_TRUE(frames) << frames.error();
    EXPECT_TRUE(frames->headless);
    EXPECT_EQ(frames->frames, 120);
    const Expected<CommandLine> seconds = ParseCommandLine({"play", "--seconds=2.5s", "--settings"});
    ASSERT_TRUE(seconds) << seconds.error();
    EXPECT_FALSE(seconds->headless);
    EXPECT_TRUE(seconds->openSettings);
    EXPECT_FALSE(frames->openSettings);
    EXPECT_EQ(seconds->seconds, 2.5);
    // A screenshot at a moment of the game, with or without a length around it.
    for (const Words& words : {Words{"play", "--after", "6", "--screenshot", "a.png"},
                               Words{"play", "--frames", "360", "--after=6s", "--screenshot", "a.png"}}) {
        // At 60 frames a second 360 frames last exactly 6 s, so a screenshot at the very end of
        // the run is still allowed. The refusals below hold the other side: 300 frames last 5 s,
        // and 5.1 is too late.
        const Expected<CommandLine> after = ParseCommandLine(words);
        ASSERT_TRUE(after) << after.error();
        EXPECT_EQ(after->after, 6.0);
    }
}

TEST(AppCommandLine, PlayAndRunStartInALevelWithAVehicle) {
    const Expected<CommandLine> play = ParseCommandLine({"play", "--level", "4", "--vehicle=2"});
    ASSERT_TRUE(play) << play.error();
    EXPECT_EQ(play->level, 4);
    EXPECT_EQ(play->vehicle, 2);
    const Expected<CommandLine> run = ParseCommandLine({"run", "a.scn", "--level", "9"});
    ASSERT_TRUE(run) << run.error();
    EXPECT_EQ(run->level, 9);
    // A vehicle that was not given stays empty instead of becoming 0, because 0 is itself a
    // vehicle the option accepts.
    EXPECT_FALSE(run->vehicle);
    // The result is dereferenced directly, so this line relies on the bare command being accepted.
    EXPECT_EQ(ParseCommandLine({"check-scenes"})->command, AppCommand::CheckScenes);
    const Expected<CommandLine> crawl = ParseCommandLine({"crawl", "--out", "sheet", "--known-faults=known.txt"});
    ASSERT_TRUE(crawl) << crawl.error();
    EXPECT_EQ(crawl->command, AppCommand::Crawl);
    EXPECT_EQ(crawl->out, "sheet");
    EXPECT_EQ(crawl->knownFaults, "known.txt");
}

// The same option can mean different things here. For demo, "--levels=3-7" is a range and becomes
// the pair 3 and 7; for check-scenes and new-level it names a folder. The other options belong to
// one use each: rounds to demo, the frame limit to replay, and mode, environment, time and traffic
// to the Gameplay scene.
TEST(AppCommandLine, DemoTakesLevelsAndRoundsAndReplayItsFile) {
    const Expected<CommandLine> demo = ParseCommandLine({"demo", "--levels=3-7", "--rounds", "10", "--seed", "5"});
    ASSERT_TRUE(demo) << demo.error();
    EXPECT_EQ(demo->command, AppCommand::Demo);
    EXPECT_EQ(demo->levels, std::pair(3, 7));
    EXPECT_EQ(demo->rounds, 10);
    EXPECT_EQ(demo->seed, 5u);
    const Expected<CommandLine> replay =
        ParseCommandLine({"replay", "tests/replays/level1.json", "--max-frames", "90000"});
    ASSERT_TRUE(replay) << replay.error();
    EXPECT_EQ(replay->replayFile, "tests/replays/level1.json");
    EXPECT_EQ(replay->maxFrames, 90000);
    // Both zero and non-zero choices are given, since 0 is a valid time of day and must be
    // accepted like the others.
    const Expected<CommandLine> road = ParseCommandLine(
        {"demo", "--scene", "Gameplay", "--mode", "2", "--environment=1", "--time", "0", "--traffic", "2"});
    ASSERT_TRUE(road) << road.error();
    EXPECT_EQ(road->mode, 2);
    EXPECT_EQ(road->environment, 1);
    EXPECT_EQ(road->dayTime, 0);
    EXPECT_EQ(road->traffic, 2);
    // Elsewhere --levels names the folder of the player's levels.
    const Expected<CommandLine> check = ParseCommandLine({"check-scenes", "--levels", "1-3"});
    ASSERT_TRUE(check) << check.error();
    EXPECT_EQ(check->levelsDir, "1-3");
    // The text looks like a range, yet the range stays empty: the command decides the meaning, not
    // the form of the value.
    EXPECT_FALSE(check->levels);
    const Expected<CommandLine> made = ParseCommandLine({"new-level", "my field", "--task", "bale", "--levels", "d"});
    ASSERT_TRUE(made) << made.error();
    EXPECT_EQ(made->command, AppCommand::NewLevel);
    // The name is a single word to the parser even with a space in it, because the shell has
    // already split the line.
    EXPECT_EQ(made->newLevel, "my field");
    EXPECT_EQ(made->task, "bale");
    EXPECT_EQ(made->levelsDir, "d");
    // Every seed a 64-bit number holds.
    EXPECT_EQ(ParseCommandLine({"demo", "--seed", "18446744073709551615"})->seed, 18446744073709551615u);
}

// Everything after "field" is handed on unread and in order. "--frames=9" is not split at its "=",
// and "--mode hide" passes although the parser's own --mode takes a number and is refused outside
// demo and play.
TEST(AppCommandLine, TheFieldBenchmarkGetsTheWordsAfterField) {
    const Expected<CommandLine> parsed =
        ParseCommandLine({"bench", "field", "--items", "200", "--frames=9", "--mode", "hide"});
    ASSERT_TRUE(parsed) << parsed.error();
    EXPECT_EQ(parsed->command, AppCommand::BenchField);
    EXPECT_EQ(parsed->benchArgs, (Words{"--items", "200", "--frames=9", "--mode", "hide"}));
}

// Help and version are answered even where the rest would be refused: "run" alone lacks its
// script, and "--version" or "-h" alone comes without a command. A user can therefore ask for help
// from a half-written line.
TEST(AppCommandLine, HelpAndVersionWinOverTheRest) {
    EXPECT_EQ(ParseCommandLine({"run", "--help"})->command, AppCommand::Help);
    EXPECT_EQ(ParseCommandLine({"--version"})->command, AppCommand::Version);
    EXPECT_EQ(ParseCommandLine({"-h"})->command, AppCommand::Help);
}

// Each row gives words that must be refused and a piece of the message that must explain why. When
// a rule changes, its row changes with it; when an option is added, this table is the place for
// its missing value, its limits and the commands that do not take it.
TEST(AppCommandLine, RefusesWhatItCannotUseWithAReason) {
    // Limits are tried just outside the range: level 10 against 1 to 9, vehicle 4 against 0 to 3,
    // time 3 against 0 to 2, and 0 where counting starts at 1. The range "5-2" lies within the
    // levels but runs backwards. Pairs that exclude each other, such as frames with seconds or
    // level with levels, are valid alone and refused only together. Rows sharing a reason, such as
    // "are for play", reach it through different options or commands.
    const std::pair<Words, const char*> cases[] = {
        {{}, "no command"},
        {{"fly"}, "unknown command \"fly\""},
        {{"run"}, "at least one scenario script"},
        {{"run", "a.scn", "--colour", "red"}, "unknown option \"--colour\""},
        {{"run", "a.scn", "--seed"}, "--seed needs a value"},
        {{"run", "a.scn", "--seed", "-3"}, "--seed takes a whole number"},
        {{"run", "a.scn", "--seed", "x"}, "--seed takes a whole number"},
        {{"play", "--frames", "2.5"}, "--frames takes a whole number"},
        {{"play", "--seconds", "soon"}, "--seconds takes a time"},
        {{"play", "--frames", "2", "--seconds", "1"}, "not both"},
        {{"play", "--level", "10"}, "--level takes a whole number from 1 to 9"},
        {{"play", "--level", "2", "--vehicle", "4"}, "--vehicle takes a whole number from 0 to 3"},
        {{"play", "--vehicle", "1"}, "--vehicle needs --level"},
        {{"play", "--out", "sheet"}, "--out and --known-faults are for crawl"},
        {{"crawl", "--frames", "5"}, "are for play"},
        {{"scenes", "--level", "1"}, "--level and --vehicle are for play, run and demo"},
        {{"demo", "--levels", "5-2"}, "--levels takes a range of levels within 1-9"},
        {{"demo", "--levels", "0-9"}, "--levels takes a range of levels within 1-9"},
        {{"demo", "--traffic", "1"}, "are for demo and play with --scene Gameplay"},
        {{"run", "a.scn", "--mode", "1"}, "are for demo and play with --scene Gameplay"},
        {{"demo", "--scene", "Gameplay", "--time", "3"}, "--time takes a whole number from 0 to 2"},
        {{"demo", "--level", "2", "--levels", "1-3"}, "give --level or --levels, not both"},
        {{"scenes", "--levels", "mine"}, "--levels is a range for demo and play, or the player's levels folder"},
        {{"new-level", "mine"}, "new-level needs a name and a task"},
        {{"new-level", "--task", "plough"}, "new-level needs a name and a task"},
        {{"new-level", "mine", "--task", "dig"}, "--task takes plough, spray, cut, harvest, bale or collect"},
        {{"run", "a.scn", "--task", "cut"}, "--task is for new-level"},
        {{"demo", "--level", "1", "--rounds", "2", "--record", "r.json"}, "--record writes one level's run"},
        {{"run", "a.scn", "--rounds", "2"}, "are for demo and play"},
        {{"replay"}, "replay needs one recording"},
        {{"run", "a.scn", "--frames", "2"}, "are for play"},
        {{"scenes", "--headless"}, "are for play"},
        {{"demo", "--settings"}, "are for play"},
        {{"scenes", "extra"}, "unexpected \"extra\""},
        {{"scenes", "--screenshot", "a.png"}, "are for play"},
        {{"play", "--screenshot", "a.png"}, "--screenshot needs --frames, --seconds or --after"},
        {{"play", "--after", "6"}, "--after is the moment of a screenshot: give --screenshot too"},
        {{"play", "--after", "later", "--screenshot", "a.png"}, "--after takes a time of the game"},
        {{"play", "--frames", "300", "--after", "5.1", "--screenshot", "a.png"}, "--after is past the end of the run"},
        {{"run", "a.scn", "--after", "1"}, "are for play"},
        {{"run", "a.scn", "--bench-frames", "10"}, "--bench-frames is for play"},
        {{"demo", "--max-frames", "10"}, "--max-frames is for replay"},
        {{"replay", "r.json", "--max-frames", "0"}, "--max-frames takes a whole number from 1 to 2147483647"},
        {{"play", "--window"}, "--window is for run"},
        {{"play", "--bench-frames", "10", "--headless"}, "--bench-frames sets the run's length and needs the window"},
        {{"play", "--bench-frames", "10", "--seconds", "2"}, "--bench-frames sets the run's length"},
        {{"play", "--bench-frames", "0"}, "--bench-frames takes a whole number from 1"},
        {{"play", "--platform", "ios"}, "--platform takes android, linux or windows-editor"},
        {{"play", "--network", "wifi"}, "--network takes none, carrier or lan"},
        {{"play", "--memory-mb", "0"}, "--memory-mb takes a whole number from 1"},
        {{"play", "--log-level", "loud"}, "--log-level takes info, warning, error or off"},
        {{"play", "--profile="}, "--profile takes a file path"},
        {{"play", "--headless=yes"}, "--headless takes no value"},
        {{"bench"}, "furrow bench field"},
        {{"bench", "crops"}, "furrow bench field"},
    };
    for (const auto& [words, reason] : cases) {
        const Expected<CommandLine> parsed = ParseCommandLine(words);
        // The reason labels the row in a failure report. The checks below do not stop the test, so
        // one bad row does not hide the others.
        SCOPED_TRACE(reason);
        EXPECT_FALSE(parsed);
        // Only a part of the message is looked for, so its wording around the reason may change.
        // The whole message is printed when the part is missing.
        EXPECT_NE(parsed.error().find(reason), std::string::npos) << parsed.error();
    }
}

}  // namespace
}  // namespace furrow
