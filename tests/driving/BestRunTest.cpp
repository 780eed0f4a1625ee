/*
 * Plays level 1 on a headless clock and checks how its best run is shown as a ghost, hidden by a
 * setting, refused when its file is damaged, and replaced or withheld at the finish. A test writes
 * the ghost file before Open, because the level is expected to have taken it in by the time Open
 * returns. Start then clicks the session's OK button and Run advances frames. Results are read
 * from the BestRun component, the preferences, the ghost file and the captured log.
 */
#include "core/DirectLevelStart.h"
#include "core/GhostTrack.h"
#include "core/LevelRecords.h"
#include "driving/BestRun.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/AnimationLibrary.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/BuildList.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/settings/DataFiles.h"
#include "platform/engine/settings/Settings.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/models/ModelRenderer.h"
#include "platform/prefs/OpenProfile.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/ProfileLocation.h"
#include "platform/text/Expected.h"
#include "session/GamePlayHandlerNew.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace furrow::test {
namespace {

const std::string kData = std::string(FURROW_SOURCE_DIR) + "/data";

// Level 1 of the game's own data on a headless Engine, with a records folder of its own.
struct BestRunLevel : ::testing::Test {
    BestRunLevel() {
        folder = (std::filesystem::temp_directory_path() /
                  ("furrow-bestrun-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                     .string();
        // Folder names can repeat between runs, since they consist of the seed and the test's
        // name. A ghost file left from an earlier run would otherwise give this one a record.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine.log().SetEcho(false);
        EXPECT_TRUE(engine.Service<Settings>().LoadDirectory(kData + "/settings"));
        // Set after the settings directory has been loaded, so that a value from there cannot
        // replace it.
        engine.Service<Settings>().Set("paths.records", nlohmann::json(folder));
        EXPECT_TRUE(engine.Service<AnimationLibrary>().LoadDirectory(kData + "/animations"));
        engine.SetPrefs(OpenProfile(std::string(kMemoryProfile), [](const std::string&) {}));
        EXPECT_TRUE(LoadBuildList(engine, kData));
        EXPECT_TRUE(engine.scenes().LoadSceneNow(0));
    }
    ~BestRunLevel() override { std::filesystem::remove_all(folder); }

    void Open() {
        // The ASSERT macros need a function that returns void, so Open hands over its result in
        // run.
        ASSERT_TRUE(StartLevelDirectly(engine, 1, std::nullopt));
        Run(30);
        ASSERT_NE(GamePlayHandlerNew::instance(engine), nullptr);
        // Looked up anew at each Open, because the damaged-file test opens the level once per case
        // in the same engine.
        run = engine.FindObjectOfType<BestRun>();
        ASSERT_NE(run, nullptr);
    }
    void Start() { GamePlayHandlerNew::instance(engine)->OkButtonClicked(); }
    void Run(int frames) { HeadlessClock(engine).RunFrames(frames); }
    std::size_t Lines(const std::string& part) {
        std::size_t n = 0;
        // The comparison adds 0 or 1, so this counts lines and not occurrences within a line.
        for (const LogLine& line : engine.log().captured()) n += line.text.find(part) != std::string::npos;
        return n;
    }

    std::string folder;
    Engine engine;
    BestRun* run = nullptr;
};

// Builds one pose per frame at 60 frames a second: Circle(90) lasts 1.5 s. The points lie on a
// circle of radius 10, 0.05 radians apart, and the yaw is the frame number in degrees, so
// neighbouring poses differ and a ghost one frame off is noticed.
GhostTrack Circle(int frames) {
    GhostTrack track;
    track.level = 1;
    track.seconds = float(frames) / 60;
    for (int i = 0; i < frames; ++i)
        track.poses.push_back({10 * std::cos(i * 0.05f), 0.5f, 10 * std::sin(i * 0.05f), float(i % 360)});
    return track;
}

TEST_F(BestRunLevel, TheGhostStandsOnTheBestRunsPoseInEveryFrameAndMeetsNothing) {
    const GhostTrack best = Circle(90);
    ASSERT_TRUE(best.Save(LevelRecords::GhostFile(engine, 1)));
    Open();
    ASSERT_TRUE(run->hasGhost());
    ASSERT_EQ(run->ghostPose(), std::optional<GhostPose>(best.poses[0]));  // before the start, its first pose
    Start();
    for (std::size_t frame = 0; frame < 120; ++frame) {
        Run(1);
        ASSERT_EQ(run->runFrames(), int(frame + 1));
        // The run outlasts the track by 30 frames. From frame 89 on the index stays at 89, so the
        // ghost has to wait on its last pose.
        const GhostPose& want = best.poses[std::min(frame, best.poses.size() - 1)];
        const std::optional<GhostPose> got = run->ghostPose();
        ASSERT_TRUE(got) << frame;
        EXPECT_FLOAT_EQ(got->x, want.x) << frame;
        EXPECT_FLOAT_EQ(got->z, want.z) << frame;
        // The remainder folds the difference into -180 to 180 degrees, so that 359.9 and -0.1
        // count as the same heading.
        EXPECT_NEAR(std::remainder(got->yaw - want.yaw, 360.0f), 0, 1e-3) << frame;
    }
    GameObject* ghost = engine.Find("Ghost");
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->GetComponentsInChildren<Collider>(true).empty());
    // The machine's model and its plain shapes, all see-through.
    const auto models = ghost->GetComponentsInChildren<ModelRenderer>(true);
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(models.empty());
    for (const ModelRenderer* model : models) EXPECT_LE(model->color().a, BestRun::kGhostAlpha);
    for (const MeshRenderer* look : ghost->GetComponentsInChildren<MeshRenderer>(true))
        EXPECT_LE(look->color().a, BestRun::kGhostAlpha);
}

TEST_F(BestRunLevel, TheSettingHidesAndShowsTheGhost) {
    ASSERT_TRUE(Circle(30).Save(LevelRecords::GhostFile(engine, 1)));
    // Turned off before the level opens and then changed while it runs, so both the initial
    // reading and later changes are covered; one frame is enough for a change to show.
    engine.Service<Settings>().Set("records.ghost", nlohmann::json(false));
    Open();
    EXPECT_FALSE(run->ghostPose());
    engine.Service<Settings>().Set("records.ghost", nlohmann::json(true));
    Run(1);
    EXPECT_TRUE(run->ghostPose());
    engine.Service<Settings>().Set("records.ghost", nlohmann::json(false));
    Run(1);
    EXPECT_FALSE(run->ghostPose());
}

// A record whose track is damaged is refused in one line, and the next finish sets one afresh.
TEST_F(BestRunLevel, ADamagedBestRunIsRefusedInOneLine) {
    // A well-formed track that belongs to level 2, to be stored under the file name of level 1.
    const GhostTrack other = [] {
        GhostTrack t = Circle(3);
        t.level = 2;
        return t;
    }();
    // In order: text cut off before its closing brackets, a pose of three numbers, no poses,
    // version 9, a negative time, no kind, and a track for another level.
    const std::string cases[] = {
        "{\"kind\": \"furrow-ghost\", \"version\": 1, \"level\": 1, \"seconds\": 1, \"poses\": [[1, 2, 3]",
        "{\"kind\": \"furrow-ghost\", \"version\": 1, \"level\": 1, \"seconds\": 1, \"poses\": [[1, 2, 3]]}",
        "{\"kind\": \"furrow-ghost\", \"version\": 1, \"level\": 1, \"seconds\": 1, \"poses\": []}",
        "{\"kind\": \"furrow-ghost\", \"version\": 9, \"level\": 1, \"seconds\": 1, \"poses\": [[1, 2, 3, 4]]}",
        "{\"kind\": \"furrow-ghost\", \"version\": 1, \"level\": 1, \"seconds\": -1, \"poses\": [[1, 2, 3, 4]]}",
        "{\"version\": 1, \"level\": 1, \"seconds\": 1, \"poses\": [[1, 2, 3, 4]]}",
        other.ToJson().dump(),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(WriteFileAtomically(LevelRecords::GhostFile(engine, 1), text));
        // Half a second is faster than the 1.0 s run below (60 frames at 60 a second). That run
        // can be a new best only if the stored time stops counting once its track is refused.
        engine.prefs().SetFloat(LevelRecords::BestTimeKey(1), 0.5f);
        // Cleared for each case, so that the counts of exactly one line belong to this case alone.
        engine.log().ClearCapture();
        Open();
        EXPECT_FALSE(run->hasGhost());
        EXPECT_EQ(Lines("Records: the best run of level 1 is refused"), 1u);
        Start();
        Run(60);
        GamePlayHandlerNew::instance(engine)->ShowGameComplete();
        Run(1);
        EXPECT_EQ(Lines("Records: level 1 new best 1.0 s, gold"), 1u);
        const Expected<GhostTrack> kept = GhostTrack::Load(LevelRecords::GhostFile(engine, 1));
        ASSERT_TRUE(kept) << kept.error();
        // One pose for each of the 60 frames after Start; the frame run after the finish adds
        // none.
        EXPECT_EQ(kept->poses.size(), 60u);
    }
}

TEST_F(BestRunLevel, AFinishWithTheHelperEarnsNoMedalAndNoRecord) {
    Open();
    Start();
    Run(60);
    GamePlayHandlerNew& session = *GamePlayHandlerNew::instance(engine);
    // Set after 60 frames of driving and just before the finish, so help hired late still costs
    // the medal and the record.
    session.helperHired = true;
    session.ShowGameComplete();
    Run(1);
    EXPECT_EQ(run->medal(), Medal::None);
    EXPECT_FALSE(engine.prefs().HasKey(LevelRecords::BestTimeKey(1)));
    EXPECT_FALSE(engine.prefs().HasKey(LevelRecords::BestMedalKey(1)));
    EXPECT_FALSE(std::filesystem::exists(LevelRecords::GhostFile(engine, 1)));
    EXPECT_EQ(Lines("Records: level 1 was finished with the helper; no medal, no record"), 1u);
    EXPECT_TRUE(session.isComp);  // it still counts as finished
}

}  // namespace
}  // namespace furrow::test
