/*
 * Opens a copy of a checked-in profile with the current code and compares what it reads with the
 * values known to be inside. The fixture installs the opened store in an engine and adds a
 * _DataManager on top of it. One table then reads values by three routes: the manager's getters,
 * plain keys in the store, and the typed array and value helpers. Every result is turned into
 * text, so one loop can compare all the types.
 */
#include "core/PrefKeys.h"
#include "core/StorixArray.h"
#include "core/StorixPlus.h"
#include "core/_DataManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/prefs/OpenProfile.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace furrow::test {
namespace {

namespace fs = std::filesystem;

// tests/fixtures/profiles/saved-profile.sqlite was written once, by the
// game's own setters and typed arrays, and is checked in as it came out. It
// stands for every player's save: never write it again. A change that fails
// here (a key renamed, a layout or a file format changed) would make the
// saves of players who update unreadable.
class SavedProfile : public ::testing::Test {
protected:
    // The store is installed before the component is added, so the component starts out with the
    // saved profile already in place.
    void SetUp() override {
        // A copy, as opening a profile may write to it.
        directory_ = fs::temp_directory_path() / ("furrow-saved-profile-" + std::to_string(::getpid()));
        // Does not fail when the directory is already there, for example left by an interrupted
        // run that had the same process id.
        fs::create_directories(directory_);
        const fs::path copy = directory_ / "profile.sqlite";
        // The path is one literal, joined by the compiler from the FURROW_SOURCE_DIR macro and the
        // text after it, so the macro must expand to a string literal. Overwriting makes sure that
        // a leftover copy is replaced by a fresh one.
        fs::copy_file(FURROW_SOURCE_DIR "/tests/fixtures/profiles/saved-profile.sqlite", copy,
                      fs::copy_options::overwrite_existing);
        engine_.log().SetEcho(false);
        // Messages are collected and not just printed, so the test can insist that opening the
        // profile produced none.
        engine_.SetPrefs(OpenProfile(copy.string(), [this](const std::string& m) { messages_ += m + "\n"; }));
        data_ = engine_.CreateObject("Profile").AddComponent<_DataManager>();
    }
    // Runs before the members are destroyed, so engine_ still exists while the directory is
    // removed.
    void TearDown() override { fs::remove_all(directory_); }

    Engine engine_;
    _DataManager* data_ = nullptr;
    std::string messages_;  // what opening the profile had to say

private:
    fs::path directory_;
};

// Joins with commas and no brackets, so an empty last element shows as a trailing comma: {"Ann
// Lee", ""} gives "Ann Lee,". An empty list and a list of one empty string both give "". Booleans
// print as 1 and 0.
template <class T>
std::string Joined(const std::vector<T>& values) {
    std::ostringstream text;
    for (std::size_t i = 0; i < values.size(); ++i) text << (i ? "," : "") << values[i];
    return text.str();
}

std::string Shown(Vector3 v) { return Joined(std::vector<float>{v.x, v.y, v.z}); }

// A failure is reported with `what`, since the compared texts alone do not say which value was
// read.
struct SavedValue {
    const char* what;
    std::function<std::string(const _DataManager&, const PreferenceStore&)> read;
    const char* stored;
};

TEST_F(SavedProfile, TheCurrentCodeReadsEveryValueItHolds) {
    using D = const _DataManager&;
    using S = const PreferenceStore&;
    // A bool is promoted to int by std::to_string, so flags show as "1" or "0".
    auto n = [](auto v) { return std::to_string(v); };
    const SavedValue values[] = {
        {"coins", [&](D d, S) { return n(d.Coins()); }, "2480"},
        {"profile level", [&](D d, S) { return n(d.CurrentLevelNo()); }, "4"},
        {"levels unlocked", [&](D d, S) { return n(d.LevelsUnlocked()); }, "5"},
        {"vehicle", [&](D d, S) { return n(d.CurrentCarNo()); }, "2"},
        {"owned vehicles", [](D d, S) { return Joined(d.currentPlayer()); }, "1,0,1,1"},
        {"bonus 3 shown", [&](D d, S) { return n(d.IS_BONUS_SHOWN(3)); }, "1"},
        {"bonus 4 not shown", [&](D d, S) { return n(d.IS_BONUS_SHOWN(4)); }, "0"},
        {"bonuses given", [&](D d, S) { return n(d.Total_Bonus_Given()); }, "2"},
        {"time booster", [&](D d, S) { return n(d.UseTimeBooster()); }, "1"},
        {"level", [&](D, S s) { return n(s.GetInt(PrefKeys::CurrentLevel)); }, "3"},
        {"unlocked levels", [&](D, S s) { return n(s.GetInt(PrefKeys::totalLocks)); }, "4"},
        {"cash", [&](D, S s) { return n(s.GetInt(PrefKeys::UserCash)); }, "1500"},
        {"bus 2", [&](D, S s) { return n(s.GetInt(PrefKeys::Bus2UnLocked)); }, "1"},
        {"no ads", [&](D, S s) { return n(s.GetInt(PrefKeys::No_Ads)); }, "1"},
        {"last opened", [](D, S s) { return s.GetString(PrefKeys::GAME_LAST_OPENED); }, "03/01/2024 10:00:00"},
        {"int array", [](D, S s) { return Joined(StorixArray::GetIntArray(s, "Scores")); }, "120,-5,0"},
        {"float array", [](D, S s) { return Joined(StorixArray::GetFloatArray(s, "Fuel")); }, "0.5,12.25"},
        {"string array", [](D, S s) { return Joined(StorixArray::GetStringArray(s, "Farmers")); }, "Ann Lee,"},
        {"colour32 array",
         [&](D, S s) {
             // at(0) throws on an empty array, which makes the test fail cleanly where [0] would
             // be undefined behaviour.
             const Color32 c = StorixArray::GetColour32Array(s, "Decals").at(0);
             return Joined(std::vector<int>{c.r, c.g, c.b, c.a});
         },
         "255,128,0,255"},
        {"vector3 array", [](D, S s) { return Shown(StorixArray::GetVector3Array(s, "Gates").at(0)); }, "1,2.5,-3"},
        {"rotation array",
         [](D, S s) { return Shown(StorixArray::GetQuaternionArray(s, "Turns").at(0).eulerAngles()); }, "0,90,0"},
        {"rect array",
         [](D, S s) {
             const Rect r = StorixArray::GetRectArray(s, "Plots").at(0);
             return Joined(std::vector<float>{r.x, r.y, r.width, r.height});
         },
         "1,2,30,40"},
        {"colour",
         [](D, S s) {
             const Color c = StorixPlus::GetColour(s, "Sky");
             return Joined(std::vector<float>{c.r, c.g, c.b, c.a});
         },
         "0.25,0.5,1,1"},
    };
    // Checked first, so a complaint from opening the profile appears ahead of the mismatches it
    // may have caused. EXPECT lets the loop go on, so one run lists every value that no longer
    // reads back.
    EXPECT_EQ(messages_, "");
    for (const SavedValue& v : values) EXPECT_EQ(v.read(*data_, engine_.prefs()), v.stored) << v.what;
}

}  // namespace
}  // namespace furrow::test
