#include "SqliteTestFiles.h"
#include "TempDir.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace furrow {
namespace {

// Write calls this process has made so far; each commit makes at least one.
long WriteCalls() {
    std::ifstream io("/proc/self/io");
    std::string name;
    long value = 0;
    while (io >> name >> value) {
        if (name == "syscw:") {
            return value;
        }
    }
    return -1;
}

// A game that writes a value every frame commits about once a second, not once a frame.
TEST(SaveCadence, WritesEveryFrameCommitAboutOnceASecond) {
    test::TempDir dir;
    Engine engine;
    engine.SetPrefs(test::OpenStoreOrNull(dir.File("profile.sqlite"), {}));
    const long before = WriteCalls();
    ASSERT_GE(before, 0) << "this system does not count a process's write calls";
    constexpr int kFrames = 600;  // ten seconds at 60 frames a second
    for (int frame = 0; frame < kFrames; ++frame) {
        engine.prefs().SetInt("frame", frame);
        engine.Tick(1.0 / 60.0);
    }
    const long writes = WriteCalls() - before;  // about 25 at one commit a second, over 1,000 at one a frame
    EXPECT_GE(writes, 9);
    EXPECT_LE(writes, 120);
}

}  // namespace
}  // namespace furrow
