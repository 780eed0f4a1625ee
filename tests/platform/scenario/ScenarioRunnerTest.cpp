/*
 * Plays short scripts through the scenario runner and judges them by the printed report, the pass
 * and fail counts and the exit code. Tables of cases cover lines that pass, expectations that fail
 * and lines that can't be carried out; RunScenario gives each case its own runner, so cases don't
 * affect one another. The scripts lean on the Yard scene and its FixtureGate, whose fields change
 * with frames, touches and calls. The tests after the tables look at notes, the log mark, several
 * scripts on one runner and a profile kept in a file.
 */
#include "ScenarioFixture.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scenario/Script.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace furrow::test {
namespace {

// Gives the number of passes a script should earn, since of the lines that succeed only expect
// lines are counted. The space after the word is part of the match, and an indented line isn't
// counted. The "frames" case has five lines, two of them expects, so the answer is 2.
int ExpectLines(const std::string& script) {
    std::istringstream in(script);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.starts_with("expect ");
    return n;
}

struct PassingCase {
    const char* name;
    const char* script;
};

// Every command on the fixture scene, each checked by what the game shows.
TEST(ScenarioRunner, EveryCommandDoesWhatItSays) {
    // The frame counts follow from a few rules. Loading a scene runs one frame, so frames starts
    // at 1. A wait runs 60 frames for a second: 0.5 gives 1 + 30 = 31, and 1s more gives 91.
    // touch-all runs a frame for each touch, while a lone touch runs none: three flowers bring the
    // count to 4, and a wait of 0.5 then ends at 34 although the time scale is 0, because waits
    // count real frames. A press takes two frames, down seen in frame 2 and up in frame 3.
    const PassingCase cases[] = {
        {"boot", "boot\nexpect scene Yard\nexpect value FixtureGate frames 1"},
        {"scene", "scene Field\nexpect scene Field\nexpect active #FieldMarker\nscene Yard\nexpect scene Yard"},
        {"frames",
         "scene Yard\nframes 9\nexpect value FixtureGate frames 10\nframes 0\nexpect value FixtureGate frames 10"},
        {"wait",
         "scene Yard\nwait 0.5\nexpect value FixtureGate frames 31\nwait 1s\nexpect value FixtureGate frames 91"},
        {"wait on real time while the game is paused",
         "scene Yard\ntouch-all FixtureGate tag:Flower\nexpect timescale 0\nwait 0.5\n"
         "expect value FixtureGate frames 34"},
        {"press",
         "scene Yard\npress Space\nexpect value FixtureGate spaceDownFrame 2\n"
         "expect value FixtureGate spaceUpFrame 3\nexpect value FixtureGate frames 3"},
        {"click",
         "scene Yard\nexpect inactive Canvas/Panel\nclick #Menu\nexpect active Canvas/Panel\n"
         "expect active FixtureGate.caption"},
        {"click by the method a button calls", "scene Yard\nclick button:OpenPanel\nexpect active #Panel"},
        {"click on a non-interactable or hidden button",
         "scene Yard\nclick #Locked\nclick Canvas/Shop\nexpect value FixtureGate score 0"},
        {"call",
         "scene Yard\ncall FixtureGate AddScore 7\nexpect value FixtureGate score 7\n"
         "call #Gate SetLabel \"two words\"\nexpect value FixtureGate label \"two words\"\n"
         "call FixtureGate SetLabel 42\nexpect value FixtureGate label 42"},
        {"touch",
         "scene Yard\ntouch FixtureGate tag:Plow\nexpect value FixtureGate touches 1\n"
         "expect value FixtureGate lastToucher Plow\ntouch #Gate tag:Crop\\ Gate\n"
         "expect value FixtureGate lastToucher Gatepost\ntouch FixtureGate \"tag:Crop Gate\"\n"
         "expect value FixtureGate touches 3\nexpect value FixtureGate frames 1"},
        {"touch-all",
         "scene Yard\ntouch-all FixtureGate tag:Flower 2\nexpect text FixtureGate.caption \"66%\"\n"
         "expect count tag:Flower 1\nexpect value FixtureGate frames 3\n"
         "touch-all FixtureGate tag:Flower\nexpect text FixtureGate.caption \"100%\"\n"
         "expect value FixtureGate done true\nexpect timescale 0\nexpect count tag:Flower 0"},
        {"activate and deactivate",
         "scene Yard\nactivate FixtureGate.caption\nexpect active Canvas/Panel/Caption\nexpect active #Panel\n"
         "deactivate #Canvas\nexpect inactive Canvas/Menu\nexpect inactive FixtureGate.locks[0]\n"
         "activate Canvas/Menu\nexpect active #Canvas\nexpect active Canvas/Panel\nexpect active Canvas/Locked/.."},
        {"teleport",
         "scene Yard\nteleport #Plow 0 0.5 0 90\nframes 3\nexpect value FixtureGate touches 1\n"
         "expect value FixtureGate lastToucher Plow"},
        {"sweep",
         "scene Yard\nsweep tag:Plow 0 0 0.5\nexpect value FixtureGate frames 31\n"
         "expect value FixtureGate touches 1\nexpect value FixtureGate lastToucher Plow"},
        {"set value",
         "scene Yard\nset value FixtureGate speed 2.25\nexpect value FixtureGate speed 2.25\n"
         "set value #Gate label \"a b\"\nexpect value FixtureGate label \"a b\"\n"
         "set value FixtureGate lastToucher Gatepost\nexpect value FixtureGate lastToucher Gatepost"},
        {"expect value: tolerance, ranges, flags and lists",
         "scene Yard\nexpect value FixtureGate speed 1.49995\nexpect value FixtureGate speed 1..2\n"
         "expect value FixtureGate score 0..0\nexpect value FixtureGate done false\n"
         "expect value FixtureGate locks Lock1;Lock2\nexpect value FixtureGate lastToucher null"},
        {"preferences",
         "set pref int CurrentLevel 3\nset pref float Volume 0.75\nset pref string Name \"Ann Lee\"\n"
         "scene Yard\nexpect value FixtureGate level 3\nexpect pref int CurrentLevel 3\n"
         "expect pref float Volume 0.75\nexpect pref string Name \"Ann Lee\"\nexpect no-pref Missing"},
        {"platform readings",
         "scene Yard\nset memory 512\nset platform android\nset network none\nframes 1\n"
         "expect value FixtureGate memoryMB 512\nexpect value FixtureGate platform android\n"
         "expect value FixtureGate network none\nset network lan\nframes 1\n"
         "expect value FixtureGate network lan"},
        {"clock",
         "scene Yard\nset clock \"2024-03-01 10:00:00\"\nframes 1\n"
         "expect value FixtureGate clock \"2024-03-01T10:00:00\"\nadvance-clock 25h\nframes 1\n"
         "expect value FixtureGate clock \"2024-03-02T11:00:00\"\nadvance-clock 30m\nframes 1\n"
         "expect value FixtureGate clock \"2024-03-02T11:30:00\""},
        {"restart keeps the profile and what the old run wrote on its way out",
         "scene Field\nset pref int Cash 10\nscene Yard\ncall FixtureGate AddScore 4\nrestart\nexpect scene Yard\n"
         "expect pref int Cash 10\nexpect pref int ScoreAtExit 4\nexpect value FixtureGate score 0\n"
         "expect value FixtureGate frames 1"},
        {"restart keeps the platform and the clock",
         "scene Yard\nset memory 768\nset clock \"2024-03-01 10:00:00\"\nadvance-clock 2h\nrestart\n"
         "expect value FixtureGate memoryMB 768\nexpect value FixtureGate clock \"2024-03-01T12:00:00\""},
        {"expect log looks back to the previous expect log",
         "scene Yard\ntouch FixtureGate tag:Plow\nexpect no-log \"Gate touched by Gatepost\"\n"
         "expect log \"Gate touched by Plow\"\nexpect no-log \"Gate touched by Plow\"\n"
         "touch FixtureGate tag:Plow\nrestart\nexpect log \"Gate touched by Plow\""},
        {"expect log reads the lines of one action in order",
         "scene Yard\ntouch-all FixtureGate tag:Flower\nexpect log \"Gate touched by Flower\"\n"
         "expect log \"Gate touched by Flower\"\nexpect log \"Gate touched by Flower\"\n"
         "expect log \"Field finished\"\nexpect no-log \"Gate touched by Flower\""},
        {"restart keeps the lines of the old run's clean exit",
         "scene Yard\ncall FixtureGate AddScore 4\nrestart\nexpect log \"Gate closed with score 4\""},
        {"expect value: margins grow with the number; range ends take them too",
         "scene Yard\nset value FixtureGate speed 4096.3\nexpect value FixtureGate speed 4096.3\n"
         "expect value FixtureGate speed 4096.3..4097\nset value FixtureGate speed 0.3\n"
         "expect value FixtureGate speed 0..0.3\nexpect value FixtureGate speed 0.3..1"},
        {"texts compare as texts, and call gives a text method the text as written",
         "scene Yard\ncall FixtureGate SetLabel 007\nexpect value FixtureGate label 007\n"
         "set value FixtureGate label 0.10003\nexpect value FixtureGate label 0.10003"},
        {"expect count", "scene Yard\nexpect count tag:Flower 3\nexpect count tag:Nothing 0"},
        {"targets",
         "scene Yard\nexpect not-interactable FixtureGate.locks[1]/..\n"
         "expect interactable FixtureGate.locks[0]/..\nexpect active #Gate:BoxCollider\n"
         "expect text FixtureGate.caption:Text \"0%\"\nexpect inactive FixtureGate.caption/..\n"
         "expect interactable FixtureGate.locks[0]/..:Button\n"
         "expect active FixtureGate.panel/..\nexpect interactable button:OpenPanel\n"
         "expect inactive #Shop\nexpect active tag:Plow"},
    };
    // Two rules behind the cases above are easy to miss. A float can't hold 4096.3 exactly and
    // keeps about 4096.2998, so the margin grows with the number and applies to the ends of a
    // range too; otherwise 4096.3..4097 would reject it. And expect log moves a mark past the line
    // it found, so the three flower touches take three expect lines, "Field finished" a fourth,
    // and a further search for a touch finds nothing.
    for (const PassingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ScenarioOutcome outcome = RunScenario(c.script);
        EXPECT_EQ(outcome.failed, 0) << outcome.output;
        // Checked as well as the failures, because a script whose expects were skipped would also
        // have none failed.
        EXPECT_EQ(outcome.passed, ExpectLines(c.script)) << outcome.output;
        EXPECT_EQ(outcome.exitCode, 0);
    }
}

// A line to run and what the runner must say about it: the whole report of a failed expectation,
// or a part of the message for a line that is an error.
struct FailingCase {
    const char* line;
    const char* report;
};

TEST(ScenarioRunner, FailedExpectationsSayWhatWasExpectedAndWhatWasFound) {
    // 1.5002 is outside the margin around 1.5, where 1.49995, in the passing cases, is inside. A
    // preference is found only under its own kind, so CurrentLevel stored as int 2 doesn't satisfy
    // float 2, and the report shows the int that is there.
    const FailingCase cases[] = {
        {"expect text FixtureGate.caption \"50%\"", "yard.scn:3: expected text \"50%\", got text \"0%\""},
        {"expect value FixtureGate score 3", "yard.scn:3: expected FixtureGate.score = 3, got FixtureGate.score = 0"},
        {"expect value FixtureGate speed 2..3",
         "yard.scn:3: expected FixtureGate.speed in 2..3, got FixtureGate.speed = 1.5"},
        {"expect value FixtureGate speed 1.5002",
         "yard.scn:3: expected FixtureGate.speed = 1.5002, got FixtureGate.speed = 1.5"},
        {"expect value FixtureGate lastToucher Plow",
         "yard.scn:3: expected FixtureGate.lastToucher = Plow, got FixtureGate.lastToucher = null"},
        {"expect scene Field", "yard.scn:3: expected scene Field, got scene Yard"},
        {"expect value #Gate transform.position 1,0,0",
         "yard.scn:3: expected Gate.transform.position = 1,0,0, got Gate.transform.position = 0,0,0"},
        {"expect active #Panel", "yard.scn:3: expected Panel active, got Panel inactive"},
        {"expect inactive #Menu", "yard.scn:3: expected Menu inactive, got Menu active"},
        {"expect interactable #Locked", "yard.scn:3: expected Locked interactable, got Locked not interactable"},
        {"expect pref int UserCash 500", "yard.scn:3: expected int UserCash = 500, got no key UserCash"},
        {"expect pref float CurrentLevel 2", "yard.scn:3: expected float CurrentLevel = 2, got int CurrentLevel = 2"},
        {"expect no-pref CurrentLevel", "yard.scn:3: expected no key CurrentLevel, got int CurrentLevel = 2"},
        {"expect timescale 0", "yard.scn:3: expected time scale 0, got time scale 1"},
        {"expect count tag:Flower 2",
         "yard.scn:3: expected 2 active objects tagged Flower, got 3 active objects tagged Flower"},
        {"expect log \"Field finished\"",
         "yard.scn:3: expected log line \"Field finished\", got no such line after the last line an expect log "
         "found"},
    };
    for (const FailingCase& c : cases) {
        SCOPED_TRACE(c.line);
        // Two lines come first, so the tested line is yard.scn:3, and the first of them stores the
        // CurrentLevel some cases look for. The expect after it shows that the script goes on past
        // a failure.
        const ScenarioOutcome outcome =
            RunScenario(std::string("set pref int CurrentLevel 2\nscene Yard\n") + c.line + "\nexpect scene Yard");
        // The whole output is compared, so a stray extra line fails too.
        EXPECT_EQ(outcome.output, std::string(c.report) + "\n1 passed, 1 failed\n");
        EXPECT_EQ(outcome.exitCode, 1);
    }
}

// A line that cannot be carried out is an error of its file and line, counted
// as failed, and the script goes on.
TEST(ScenarioRunner, LinesThatCannotBeCarriedOutAreErrorsAndTheRunGoesOn) {
    // The reports are parts of the error text, enough to tell one cause from another. Numbers are
    // checked before use: 10000h is 36000000 seconds, at 60 frames each 2160000000 frames, which
    // is over the 2147483647 a run can count, and 3000000000 is too large for an int preference.
    // An index with far too many digits is still reported as past the end of the list, and on a
    // field that isn't a list the error is just that.
    const FailingCase cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"set colour red", "unknown command \"set colour\""},
        {"frames", "usage: frames N"},
        {"frames 1 2", "usage: frames N"},
        {"frames many", "\"many\" is not a whole number"},
        {"wait soon", "\"soon\" is not a time"},
        {"press F13", "no key named \"F13\""},
        {"expect text FixtureGate.caption \"open", "a quoted text is not closed"},
        {"expect active #Nobody", "no object named \"Nobody\""},
        {"expect active Canvas/Nowhere", "no object at \"Canvas/Nowhere\""},
        {"expect active Nonexistent", "no component type named Nonexistent"},
        {"expect active Button.onClick", "Button.onClick is not a reference to an object"},
        {"expect active FixtureGate.wings", "FixtureGate has no field wings"},
        {"expect active FixtureGate.locks[5]", "FixtureGate.locks has 2 elements, so [5] is past its end"},
        {"expect active FixtureGate.locks[99999999999999999999999]",
         "FixtureGate.locks has 2 elements, so [99999999999999999999999] is past its end"},
        {"expect active FixtureGate.caption[99999999999999999999999]", "FixtureGate.caption is not a list"},
        {"expect active FixtureGate.locks[-1]", "cannot read the element index in \"FixtureGate.locks[-1]\""},
        {"wait 10000h", "longer than a run can count: at most 2147483647 frames"},
        {"sweep tag:Plow 0 0 10000h", "longer than a run can count"},
        {"expect active FixtureGate.score", "FixtureGate.score is not a reference to an object (it holds int)"},
        {"expect active FixtureGate.lastToucher", "FixtureGate.lastToucher refers to nothing"},
        {"expect active #Canvas/..", "Canvas has no parent"},
        {"expect active #Canvas:Button", "Canvas has no Button"},
        {"expect active tag:Nothing", "no active object tagged \"Nothing\""},
        {"click button:Fly", "no button calls Fly"},
        {"click #Gate", "no button at #Gate (Gate)"},
        {"expect text #Gate \"x\"", "no text label at #Gate (Gate)"},
        {"touch FixtureGate #Ghost", "Ghost (#Ghost) is not active"},
        {"touch FixtureGate Canvas/Menu", "Menu (Canvas/Menu) has no collider"},
        {"touch-all FixtureGate #Plow", "touch-all takes its touching objects as tag:TAG"},
        {"call FixtureGate Fly", "FixtureGate has no method Fly"},
        {"call #Canvas OpenPanel", "no component of Canvas has a method OpenPanel"},
        {"set value FixtureGate score lots", "expected an int"},
        {"set value FixtureGate wings 2", "FixtureGate has no field wings"},
        {"expect value FixtureGate label 1..2", "not a number to compare with a range"},
        {"teleport #Plow 1 two 3", "\"two\" is not a number"},
        {"set pref long Cash 3", "\"long\" is not a preference kind"},
        {"set pref int Cash 3000000000", "is not a whole number"},
        {"set memory lots", "is not a whole number"},
        {"set network wifi", "\"wifi\" is not a network state"},
        {"set platform ios", "\"ios\" is not a platform"},
        {"set clock tomorrow", "\"tomorrow\" is not a date and time"},
        {"expect count Flower 3", "write tag:TAG"},
        {"scene Nowhere", "scene Nowhere could not be loaded"},
        {"scene Broken", "scene Broken could not be loaded: "},
        {"hold gas 2", "no active on-screen gas control in the scene"},
        {"hold pedal 2", "no on-screen control named \"pedal\""},
        {"hold gas soon", "\"soon\" is not a time"},
        {"set ads mediation-popup fill", "\"mediation-popup\" is not an ad format"},
        {"set ads mediation-rewarded loud", "\"loud\" is not an ad behaviour"},
        {"set remote-fetch sometimes", "\"sometimes\" is not a fetch outcome"},
        {"expect value #Gate transform.spin 0", "a transform has position, localPosition, rotation"},
        {"expect value #Gate animator.Open true", "no animator on Gate or below it"},
        {"set value #Gate transform.position 1,two,3", "Gate.transform.position: "},
        {"set store outcome maybe", "\"maybe\" is not a purchase outcome"},
        {"set store owned no.such.product", "\"no.such.product\" is not a product of the store's catalogue"},
        {"set store colour red", "expected set store outcome OUTCOME or set store owned ID..."},
    };
    for (const FailingCase& c : cases) {
        SCOPED_TRACE(c.line);
        const ScenarioOutcome outcome = RunScenario(std::string("scene Yard\n") + c.line + "\nexpect scene Yard");
        EXPECT_TRUE(outcome.output.starts_with("yard.scn:2: error: ")) << outcome.output;
        EXPECT_NE(outcome.output.find(c.report), std::string::npos) << outcome.output;
        EXPECT_EQ(outcome.passed, 1) << outcome.output;
        EXPECT_EQ(outcome.failed, 1) << outcome.output;
        // The totals come last, after the error, and count the line as failed though it may be no
        // expectation.
        EXPECT_TRUE(outcome.output.ends_with("1 passed, 1 failed\n")) << outcome.output;
        EXPECT_EQ(outcome.exitCode, 1);
    }
}

// Numbers in a text field are only characters: "007" is not 7, "0.10003" is not 0.1.
TEST(ScenarioRunner, ATextFieldComparesAsText) {
    // SetLabel takes the digits as written, so the field holds 007 with its zeros. Read as
    // numbers, 007 and 7 would be equal; as texts they differ.
    const ScenarioOutcome outcome = RunScenario(
        "scene Yard\ncall FixtureGate SetLabel 007\nexpect value FixtureGate label 7\n"
        "set value FixtureGate label 0.10003\nexpect value FixtureGate label 0.1");
    EXPECT_EQ(outcome.output,
              "yard.scn:3: expected FixtureGate.label = 7, got FixtureGate.label = 007\n"
              "yard.scn:5: expected FixtureGate.label = 0.1, got FixtureGate.label = 0.10003\n"
              "0 passed, 2 failed\n");
}

TEST(ScenarioRunner, ExpectLogLeavesItsMarkWhenItFails) {
    // The touch logs "Gate touched by Plow". The first expect log looks past that line for one
    // that isn't there; had it moved the mark to the end of the log, the second would miss the
    // line.
    const ScenarioOutcome outcome = RunScenario(
        "scene Yard\ntouch FixtureGate tag:Plow\nexpect log \"Field finished\"\nexpect log \"Gate touched by Plow\"");
    EXPECT_EQ(outcome.passed, 1) << outcome.output;
    EXPECT_EQ(outcome.failed, 1) << outcome.output;
}

// touch-all delivers what it can; running short of objects or of a target is
// told, not failed.
TEST(ScenarioRunner, TouchAllThatRunsShortEndsWithANote) {
    // Yard has three active flowers, so asking for 5 delivers 3.
    const ScenarioOutcome fewer =
        RunScenario("scene Yard\ntouch-all FixtureGate tag:Flower 5\nexpect value FixtureGate touches 3");
    EXPECT_EQ(fewer.output, "yard.scn:2: note: only 3 active objects were tagged Flower, not 5\n1 passed, 0 failed\n");
    // A note leaves the exit code at 0; it takes a failure to change it.
    EXPECT_EQ(fewer.exitCode, 0);

    // With flowersNeeded at 2, the second flower finishes the field and hideWhenDone turns the
    // gate off. The third flower is never touched, so it stays active and is the one counted.
    const ScenarioOutcome hidden = RunScenario(
        "scene Yard\nset value FixtureGate flowersNeeded 2\nset value FixtureGate hideWhenDone true\n"
        "touch-all FixtureGate tag:Flower\nexpect value FixtureGate touches 2\nexpect count tag:Flower 1");
    EXPECT_EQ(hidden.output,
              "yard.scn:4: note: FixtureGate stopped being active after 2 of 3 touches; the rest are not delivered\n"
              "2 passed, 0 failed\n");
    EXPECT_EQ(hidden.exitCode, 0);
}

TEST(ScenarioRunner, AnIgnoredTapIsANoteNotAFailure) {
    // button:AddScore finds a button by the method it calls and arrives at Locked, the same one as
    // #Locked, so the first two notes are alike. #Shop is turned away for being hidden instead.
    const ScenarioOutcome outcome = RunScenario("scene Yard\nclick #Locked\nclick button:AddScore\nclick #Shop");
    // No line here is an expect, and notes are not counted, so both totals are 0.
    EXPECT_EQ(outcome.output,
              "yard.scn:2: note: the button Locked is not interactable; the tap is ignored\n"
              "yard.scn:3: note: the button Locked is not interactable; the tap is ignored\n"
              "yard.scn:4: note: the button Shop is hidden; the tap is ignored\n"
              "0 passed, 0 failed\n");
    EXPECT_EQ(outcome.exitCode, 0);
}

TEST(ScenarioRunner, EachScriptStartsAFreshRunAndTheClosingLineCountsThemAll) {
    // One runner takes three scripts here, where RunScenario would make a new one for each and
    // lose the shared totals.
    std::ostringstream out;
    ScenarioRunner runner(FixtureSetup(), out);
    // Leaves a preference and a loaded scene behind for the next script to stumble on.
    runner.Run(Script::Parse("first.scn",
                             "set pref int Cash 5\nscene Yard\ncall FixtureGate AddScore 2\n"
                             "expect value FixtureGate score 2"));
    // Neither may still be there: the new profile has no Cash, and no scene is loaded until a
    // script asks for one.
    runner.Run(Script::Parse("second.scn", "expect no-pref Cash\nexpect scene Nothing"));
    // A file that can't be read is reported and counted as one failure, without ending the run.
    runner.RunFile("/nonexistent/third.scn");
    EXPECT_EQ(runner.Finish(), 1);
    const std::string output = out.str();
    EXPECT_NE(output.find("second.scn:2: expected scene Nothing, got no scene\n"), std::string::npos) << output;
    EXPECT_NE(output.find("/nonexistent/third.scn: error: cannot be read: No such file or directory"),
              std::string::npos)
        << output;
    // Passed are the score in the first script and the missing Cash in the second; failed are the
    // scene Nothing and the unreadable file.
    EXPECT_TRUE(output.ends_with("2 passed, 2 failed\n")) << output;
}

TEST(ScenarioRunner, AProfileFileIsSharedByTheScriptsAndKeptAfterThem) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("furrow-scenario-profile-" + std::to_string(::getpid()));
    // A folder left under the same name would bring its own stored preferences and spoil the
    // counts.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ScenarioSetup setup = FixtureSetup();
    // With a path set, the profile lives in this file; without one, as in the test above, each
    // script starts with an empty profile.
    setup.profilePath = (dir / "profile.sqlite").string();

    // restart closes the old gate, which stores its score of 9, and builds a new one whose score
    // is 0.
    const ScenarioOutcome writes = RunScenario(
        "scene Yard\nset pref string Farmer Ann\ncall FixtureGate AddScore 9\n"
        "restart\nexpect pref int ScoreAtExit 9",
        setup);
    EXPECT_EQ(writes.output, "1 passed, 0 failed\n");
    // A second runner opens the same file. ScoreAtExit is 0 by now: when the first run ended, the
    // gate made by the restart was destroyed too and wrote its own score over the 9. No scene is
    // needed to read preferences.
    const ScenarioOutcome reads = RunScenario("expect pref string Farmer Ann\nexpect pref int ScoreAtExit 0", setup);
    EXPECT_EQ(reads.output, "2 passed, 0 failed\n");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace furrow::test
