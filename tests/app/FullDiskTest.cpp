// Files the game writes on a disk that is full: each save fails with the path
// and the reason, and the file saved before stays whole. The disk is a 64 KiB
// tmpfs the test mounts (as root); where it may not, the test is skipped.
#include "FurrowProcess.h"
#include "autopilot/Recording.h"
#include "platform/engine/core/Log.h"
#include "platform/text/Expected.h"
#ifdef FURROW_HAS_WINDOW
#include "platform/render/WindowSettings.h"
#endif

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

namespace furrow {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = fs::temp_directory_path() / ("furrow-full-disk-" + std::to_string(::getpid()));
        fs::remove_all(scratch_);
        fs::create_directories(disk_ = scratch_ / "disk");
        // In a mount namespace of this test's own: the small disk is nobody
        // else's, and it goes with the test's process even when that is killed.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("furrow-test", disk_.c_str(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "no small filesystem can be mounted here (" << std::strerror(errno)
                         << "; it needs root): the full disk is not tested";
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) ::umount2(disk_.c_str(), MNT_DETACH);
        fs::remove_all(scratch_);
    }

    // Writes a file until the disk has no room left.
    void Fill() const {
        std::ofstream filler(disk_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), std::streamsize(block.size()))) filler.flush();
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(disk_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path scratch_, disk_;
    bool mounted_ = false;
};

Recording ARun(int inputs) {
    Recording run;
    run.frames = inputs;
    for (int i = 0; i < inputs; ++i) run.inputs.push_back({i, InputEvent::Kind::Control, "gas", i % 2 == 0});
    return run;
}

TEST_F(FullDisk, ARecordingThatCannotBeSavedSaysWhyAndTheOldOneStays) {
    const std::string path = (disk_ / "run.json").string();
    ASSERT_TRUE(ARun(3).Save(path));
    const std::string before = test::ReadWholeFile(path);
    Fill();
    const Expected<> saved = ARun(2000).Save(path);
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error(), "the recording \"" + path +
                                 "\" cannot be written: No space left on device; the old file "
                                 "is kept");
    EXPECT_EQ(test::ReadWholeFile(path), before);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"filler", "run.json"})) << "a temporary file was left behind";

    // The demo says so and fails, rather than reporting a recording it has not made.
    const fs::path out = scratch_ / "out";
    fs::create_directories(out);
    const test::Outcome demo =
        test::FurrowProcess({"demo", "--level", "1", "--record", (disk_ / "level1.json").string()}, out).Wait();
    EXPECT_EQ(demo.exitCode, 1);
    EXPECT_THAT(demo.err, HasSubstr("furrow: the recording \"" + (disk_ / "level1.json").string() +
                                    "\" cannot be written: No space left on device; no file was made"));
    EXPECT_FALSE(fs::exists(disk_ / "level1.json"));
}

#ifdef FURROW_HAS_WINDOW
TEST_F(FullDisk, WindowSettingsThatCannotBeSavedSayWhyAndTheOldOnesStay) {
    const std::string path = (disk_ / "window-settings.json").string();
    Log log;
    log.SetEcho(false);
    WindowSettings settings;
    settings.width = 1920;
    ASSERT_TRUE(settings.Save(path));
    Fill();
    settings.width = 800;
    const Expected<> full = settings.Save(path);
    EXPECT_EQ(full.error(), "Window settings: \"" + path +
                                "\" cannot be written: No space left on device; the old file is kept; "
                                "the settings are not saved");
    EXPECT_EQ(WindowSettings::Load(path, log).width, 1920);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"filler", "window-settings.json"}));
}
#endif

}  // namespace
}  // namespace furrow
