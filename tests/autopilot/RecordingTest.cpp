/*
 * Checks that a recording survives the trip through JSON, that reading refuses what could not be
 * replayed, and that comparing two recordings names where their ends differ. Sample() supplies one
 * valid recording. The reading tests turn it into JSON, change one thing and pass the result to
 * FromJson; the comparison test changes a copy and hands it to FirstDifference next to an
 * untouched one. The expected messages quote Sample's own numbers, so a value changed there has to
 * be changed in the case tables too.
 */
#include "autopilot/Recording.h"
#include "platform/text/Expected.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

Recording Sample() {
    Recording r;
    r.seed = 7;
    r.level = 3;
    r.scene = "SessionYard";
    r.startProfile = {{"Coins", {{"int", 300}}}};
    // The frame numbers rise from 0 to 95, within the run's 120 frames, because reading refuses an
    // input that lies before the one ahead of it. The recording's end is left unset here and reads
    // back as AfterFrames.
    r.inputs = {{0, InputEvent::Kind::Click, "Canvas/ObjectiveDialogue/ObjectiveOk", true},
                {1, InputEvent::Kind::Control, "gas", true},
                {90, InputEvent::Kind::Control, "gas", false},
                {91, InputEvent::Kind::Key, "Escape", true},
                {95, InputEvent::Kind::CloseAd, ""}};
    r.frames = 120;
    r.endProfile = {{"Coins", {{"int", 348}}}, {"Speed", {{"float", 1.5}}}};
    r.endLog = {"info: finished", "info: complete ad"};
    return r;
}

TEST(Recording, ReadsBackWhatItWrites) {
    const Recording r = Sample();
    const Expected<Recording> read = Recording::FromJson(r.ToJson());
    // Stops the test on a failed read, since the lines below dereference the result.
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->seed, 7u);
    EXPECT_EQ(read->level, 3);
    EXPECT_EQ(read->scene, "SessionYard");
    EXPECT_EQ(read->inputs, r.inputs);
    EXPECT_EQ(read->startProfile, r.startProfile);
    EXPECT_EQ(read->end, Recording::End::AfterFrames);
    EXPECT_EQ(r.ToJson()["version"], Recording::kFormatVersion);
    // An empty text means no difference; this also covers the frames, the end profile and the end
    // log, which are not compared one by one above.
    EXPECT_EQ(FirstDifference(r, *read), "");
}

// What the hostile files do not show: the shape of a recording around its numbers.
TEST(Recording, ReadsOnlyWhatItCanPlayExactly) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        const char* refusal;  // empty: read
    };
    // Swapping inputs[1] and inputs[2] gives the frames 0, 90, 1, 91, 95, so the fault is named at
    // index 2, where the number first falls.
    const Case cases[] = {
        {"no version: the first format", [](nlohmann::json& j) { j.erase("version"); }, ""},
        {"no end: after its frames", [](nlohmann::json& j) { j.erase("end"); }, ""},
        {"a newer version", [](nlohmann::json& j) { j["version"] = 2; },
         "it is format version 2; this furrow reads up to version 1"},
        {"version 0", [](nlohmann::json& j) { j["version"] = 0; }, "version is 0, not a whole number from 1"},
        {"an unknown end", [](nlohmann::json& j) { j["end"] = "sideways"; },
         "end is \"sideways\", not \"frames\" or \"level\""},
        {"level 0", [](nlohmann::json& j) { j["level"] = 0; }, "level is 0, not a whole number from 1"},
        {"frames missing", [](nlohmann::json& j) { j.erase("frames"); }, "frames is missing"},
        {"inputs out of order", [](nlohmann::json& j) { std::swap(j["inputs"][1], j["inputs"][2]); },
         "inputs[2] is at frame 1, before the input ahead of it"},
        {"a log line that is no text", [](nlohmann::json& j) { j["endLog"][0] = 3; },
         "endLog holds 3, not a line of text"},
        {"a profile value of two kinds", [](nlohmann::json& j) { j["endProfile"]["Coins"]["float"] = 1.5; },
         "endProfile.Coins is {\"float\":1.5,\"int\":348}, not"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json json = Sample().ToJson();
        c.change(json);
        const Expected<Recording> read = Recording::FromJson(json);
        if (std::string_view(c.refusal).empty()) EXPECT_TRUE(read) << read.error();
        else EXPECT_NE(read.error().find(c.refusal), std::string::npos) << read.error();
    }
    // The table only asks whether a changed end is read or refused; this checks which end "level"
    // turns into.
    nlohmann::json ended = Sample().ToJson();
    ended["end"] = "level";
    EXPECT_EQ(Recording::FromJson(ended)->end, Recording::End::WithTheLevel);
}

TEST(Recording, RefusesInputsItCannotPlay) {
    for (const char* input : {R"([1, "control"])", R"([-1, "control", "gas", true])", R"([1, "swipe", "gas", true])",
                              R"(["1", "click", "Ok"])", R"([1, "closead", ""])", R"([1, "closeAd"])"}) {
        SCOPED_TRACE(input);
        nlohmann::json json = Sample().ToJson();
        // The bad input is the only one in the list, so its order cannot be the reason for the
        // refusal.
        json["inputs"] = nlohmann::json::array({nlohmann::json::parse(input)});
        EXPECT_FALSE(Recording::FromJson(json));
    }
    nlohmann::json missing = Sample().ToJson();
    missing.erase("seed");
    EXPECT_FALSE(Recording::FromJson(missing));
}

TEST(Recording, NamesTheFirstDifferenceOfTheEnd) {
    struct Case {
        const char* what;
        std::function<void(Recording&)> change;
        const char* said;
    };
    const Case cases[] = {
        {"length", [](Recording& r) { r.frames = 121; }, "took 121 frames, the recording 120"},
        {"value",
         [](Recording& r) {
             r.endProfile["Coins"] = {{"int", 300}};
         },
         "\"Coins\" is {\"int\":300}"},
        {"kind",
         [](Recording& r) {
             // Assigning the inner map replaces it whole: the float 1.5 is gone and only the int
             // is left. Adding the int beside it would make a value of two kinds.
             r.endProfile["Speed"] = {{"int", 1}};
         },
         "\"Speed\" is {\"int\":1}"},
        {"missing key", [](Recording& r) { r.endProfile.erase("Speed"); }, "\"Speed\" is missing"},
        {"new key",
         [](Recording& r) {
             r.endProfile["Extra"] = {{"int", 1}};
         },
         "\"Extra\" is new"},
        {"log line", [](Recording& r) { r.endLog[1] = "info: over ad"; }, "final log line 2 is \"info: over ad\""},
        {"fewer lines", [](Recording& r) { r.endLog.pop_back(); }, "line 2 is \"(no line)\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recording replayed = Sample();
        c.change(replayed);
        // The recording goes first and the replay second: the message says the replay took 121
        // frames and the recording 120.
        EXPECT_NE(FirstDifference(Sample(), replayed).find(c.said), std::string::npos)
            << FirstDifference(Sample(), replayed);
    }
}

}  // namespace
}  // namespace furrow
