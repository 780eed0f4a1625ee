#include "SqliteTestFiles.h"
#include "TempDir.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <string>

namespace furrow {
namespace {

// Frames appended to the profile's write-ahead log: each commit adds at least one.
long WalFrames(const std::string& path) {
    constexpr long kHeader = 32;
    constexpr long kFrame = 24 + 4096;  // frame header and one page of the default size
    const long bytes = long(test::ReadBytes(path + "-wal").size());
    return bytes <= kHeader ? 0 : (bytes - kHeader) / kFrame;
}

// A game that writes a value every frame commits about once a second, not once a frame.
TEST(SaveCadence, WritesEveryFrameCommitAboutOnceASecond) {
    test::TempDir dir;
    const std::string path = dir.File("profile.sqlite");
    Engine engine;
    engine.SetPrefs(SqlitePreferenceStore::Open(path, {}).store);
    const long before = WalFrames(path);
    constexpr int kFrames = 600;  // ten seconds at 60 frames a second
    for (int frame = 0; frame < kFrames; ++frame) {
        engine.prefs().SetInt("frame", frame);
        engine.Tick(1.0 / 60.0);
    }
    const long commits = WalFrames(path) - before;
    EXPECT_GE(commits, 8);
    EXPECT_LE(commits, 12);
}

}  // namespace
}  // namespace furrow
