// Every reader of the game against files made to break it: nesting deep
// enough to overflow a recursive walk, a folder, a FIFO or a device where a
// file should be, a file too big to read, numbers past every range, escape
// codes. A reader refuses or reads each one; none crashes, waits, or says
// more than a line a reader can use.
#include "autopilot/Recording.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/AnimationLibrary.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/scene/BuildList.h"
#include "platform/engine/scene/PrefabLibrary.h"
#include "platform/engine/scene/SceneReader.h"
#include "platform/engine/settings/Settings.h"
#include "platform/scenario/Script.h"
#ifdef FURROW_HAS_WINDOW
#include "platform/render/WindowSettings.h"
#endif

#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace furrow {
namespace {

namespace fs = std::filesystem;

// Ready-made files for the cases that need exact bytes or a full recording; the other cases are
// written by code in Corpus().
const fs::path kCorpus = fs::path(FURROW_SOURCE_DIR) / "tests/fixtures/hostile";

// What a reader made of a file: refused or not, and every line it said.
struct Said {
    // Each reader fills this by its own measure: a failed result for most, no prefab added for the
    // prefab reader, any logged line for the window settings.
    bool refused = false;
    std::vector<std::string> lines;
};

// Copies the texts out, so the result stays valid after the reader's local Engine or Log is
// destroyed.
std::vector<std::string> LogLines(const Log& log) {
    std::vector<std::string> lines;
    for (const LogLine& line : log.captured()) lines.push_back(line.text);
    return lines;
}

// A reader of the game: where its file lives under a data root, and how it reads it.
struct Reader {
    // Used in traces, and compared with "recording" by the test: renaming that reader would
    // silently switch off the recordingSays checks.
    const char* name;
    fs::path file;     // under the root
    bool json = true;  // a scenario script is lines of words: JSON's faults are only words to it
    // Takes the root, not the file, because some readers load a whole directory and find the file
    // there themselves.
    std::function<Said(const fs::path& root)> read;
};

const std::vector<Reader>& Readers() {
    static const std::vector<Reader> readers = {
        {"scene", "data/scenes/Farm.json", true,
         [](const fs::path& root) {
             const auto read = SceneReader::ReadFile((root / "data/scenes/Farm.json").string(), nullptr);
             return Said{!read, read.faults()};
         }},
        {"prefab", "data/prefabs/Crate.json", true,
         [](const fs::path& root) {
             // A new Engine for each read keeps lines logged for one hostile file out of the next
             // result.
             Engine engine;
             engine.log().SetEcho(false);
             // Returns a count, not a result. Zero means refused only because the hostile file is
             // the sole file in the folder.
             const std::size_t added = engine.Service<PrefabLibrary>().LoadDirectory((root / "data/prefabs").string());
             return Said{added == 0, LogLines(engine.log())};
         }},
        {"settings", "data/settings/ads.json", true,
         [](const fs::path& root) {
             Engine engine;
             engine.log().SetEcho(false);
             const Expected<> read = engine.Service<Settings>().LoadFile((root / "data/settings/ads.json").string());
             std::vector<std::string> lines = LogLines(engine.log());
             // The error is added to the logged lines, so both ways of reporting get the length
             // and escape code checks.
             lines.push_back(read.error());
             return Said{!read, lines};
         }},
        {"animations", "data/animations/clips.json", true,
         [](const fs::path& root) {
             Engine engine;
             engine.log().SetEcho(false);
             const auto read = engine.Service<AnimationLibrary>().LoadDirectory((root / "data/animations").string());
             return Said{!read, read.faults()};
         }},
        {"sounds", "data/audio/clips.json", true,
         [](const fs::path& root) {
             Engine engine;
             engine.log().SetEcho(false);
             const auto read = engine.Service<Audio>().LoadDirectory((root / "data/audio").string());
             return Said{!read, read.faults()};
         }},
        {"build list", "data/scenes/build.json", true,
         [](const fs::path& root) {
             Engine engine;
             engine.log().SetEcho(false);
             const Expected<> read = LoadBuildList(engine, (root / "data").string());
             std::vector<std::string> lines = LogLines(engine.log());
             lines.push_back(read.error());
             return Said{!read, lines};
         }},
        {"recording", "run.json", true,
         [](const fs::path& root) {
             const Expected<Recording> read = Recording::Load((root / "run.json").string());
             // Always exactly one line, which lets the test take lines.front().
             return Said{!read, {read.error()}};
         }},
        {"scenario script", "flow.scn", false,
         [](const fs::path& root) {
             const Expected<Script> read = Script::Load((root / "flow.scn").string());
             return Said{!read, {read.error()}};
         }},
#ifdef FURROW_HAS_WINDOW
        {"window settings", "window-settings.json", true,
         [](const fs::path& root) {
             Log log;
             log.SetEcho(false);
             WindowSettings::Load((root / "window-settings.json").string(), log);
             // Any bad setting is its default and a line; a file it cannot use is all defaults.
             return Said{!log.captured().empty(), LogLines(log)};
         }},
#endif
    };
    return readers;
}

// The temporary stream is closed at the end of the statement, so the text is in the file before a
// caller resizes it.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Nested(3, "[", "]") gives "[[[]]]". With an object opener the innermost value stays empty, so
// depth must be reported ahead of the syntax error.
std::string Nested(std::size_t depth, const std::string& open, const std::string& close) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += open;
    for (std::size_t i = 0; i < depth; ++i) text += close;
    return text;
}

// A hostile file: how the test makes it at a path, and what every reader must do.
enum class Refused { ByEveryReader, ByEveryJsonReader, NotByEveryReader };

struct Hostile {
    const char* name;
    // Called with a path where nothing exists yet but whose parent folder does; mkfifo, the
    // symlink and copy_file would fail on an existing file.
    std::function<void(const fs::path&)> make;
    // NotByEveryReader demands no refusal by itself, but a recordingSays text still requires one
    // from the recording reader.
    Refused refused = Refused::ByEveryReader;
    const char* recordingSays = nullptr;  // what the recording reader's refusal names, when it matters
};

// The lambda keeps only the pointer, so name must outlive it, as a string literal does.
std::function<void(const fs::path&)> Fixture(const char* name) {
    return [name](const fs::path& at) { fs::copy_file(kCorpus / name, at); };
}

// Several numbers are chosen to look harmless once converted carelessly: 4294968153 is 2^32 + 857,
// so cutting it to 32 bits gives 857, and 857.9 truncates to 857 as well. The expected texts
// therefore quote the original value.
const std::vector<Hostile>& Corpus() {
    static const std::vector<Hostile> files = {
        {"a folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }, Refused::ByEveryReader,
         "is a folder"},
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, Refused::ByEveryReader,
         "is a FIFO"},
        {"a device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }, Refused::ByEveryReader,
         "is a device"},
        {"larger than any data file",
         [](const fs::path& at) {
             WriteText(at, "{}");
             // 17 << 20 is 17825792 bytes, 1 MiB above the 16 MiB limit of 16777216.
             fs::resize_file(at, (17u << 20));  // sparse: no disk is filled
         },
         Refused::ByEveryReader, "larger than 16 MiB"},
        {"arrays 100000 deep", [](const fs::path& at) { WriteText(at, Nested(100000, "[", "]")); },
         Refused::ByEveryJsonReader, "nested too deeply"},
        {"an object value 60000 deep",
         [](const fs::path& at) {
             // The expected path stops after a few steps: spelled out in full, 60000 levels of
             // ".a" would take 120000 characters.
             WriteText(at, R"({"keys": )" + Nested(60000, R"({"a": )", "}") +
                               ", \"inputs\": " + Nested(60000, "[", "]") + "}");
         },
         Refused::ByEveryJsonReader, "keys.a.a.a.a.a.a.a...: nested too deeply"},
        {"an unterminated string of 1 MB",
         [](const fs::path& at) { WriteText(at, std::string("{\"x\": \"") + std::string(1 << 20, 'a')); },
         Refused::ByEveryJsonReader, "malformed JSON"},
        {"numbers past every range", Fixture("huge-numbers.json"), Refused::ByEveryJsonReader, "malformed JSON"},
        {"text that is not UTF-8", Fixture("invalid-utf8.json"), Refused::ByEveryJsonReader, "malformed JSON"},
        {"frames past an int", Fixture("recording-frames-past-int.json"), Refused::NotByEveryReader,
         "frames is 4294968153, not a whole number from 0 to 2147483647"},
        {"frames with a fraction", Fixture("recording-frames-fraction.json"), Refused::NotByEveryReader,
         "frames is 857.9"},
        {"a seed with a fraction", Fixture("recording-seed-fraction.json"), Refused::NotByEveryReader, "seed is 1.9"},
        {"a seed past 64 bits", Fixture("recording-seed-past-64-bits.json"), Refused::NotByEveryReader,
         "seed is 1.8446744073709552e+19"},
        {"a newer format", Fixture("recording-version-99.json"), Refused::NotByEveryReader,
         "format version 99; this furrow reads up to"},
        {"an input frame past an int", Fixture("recording-input-frame-past-int.json"), Refused::NotByEveryReader,
         "inputs[0] is [4294967301,"},
        {"a profile int with a fraction", Fixture("recording-profile-int-fraction.json"), Refused::NotByEveryReader,
         "startProfile.Coins is {\"int\":2.5}"},
        {"escape codes in keys and values", Fixture("recording-escape-codes.json"), Refused::NotByEveryReader,
         "endProfile.\\x1b[2J\\x1b[31mCoins is"},
        {"escape codes for the window", Fixture("window-escape-codes.json"), Refused::NotByEveryReader, nullptr},
    };
    return files;
}

class HostileFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        root_ = fs::temp_directory_path() / ("furrow-hostile-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left behind.
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

// Runs every hostile file against every reader, each pair in a freshly built folder.
TEST_F(HostileFiles, EveryReaderRefusesOrReadsThemAndSaysSoInAShortPlainLine) {
    constexpr std::size_t kLongestLine = 400;
    for (const Hostile& hostile : Corpus()) {
        for (const Reader& reader : Readers()) {
            SCOPED_TRACE(std::string(reader.name) + " reading " + hostile.name);
            // Must come before make: the previous file may have been a folder, FIFO or link, and
            // directory readers would also pick up leftovers.
            fs::remove_all(root_);
            fs::create_directories((root_ / reader.file).parent_path());
            hostile.make(root_ / reader.file);
            // No timeout guards this call. Opening a FIFO that has no writer blocks, and /dev/zero
            // never ends, so a reader that tried either would hang the test.
            const Said said = reader.read(root_);
            // For "arrays 100000 deep" the scene reader must refuse, while the scenario script may
            // do either; a folder must be refused by both.
            if (hostile.refused == Refused::ByEveryReader ||
                (hostile.refused == Refused::ByEveryJsonReader && reader.json)) {
                EXPECT_TRUE(said.refused);
            }
            // Checked whether or not the file was refused, since a reader may accept a file and
            // still log about it.
            for (const std::string& line : said.lines) {
                // Counts bytes. The message shows only the first 400, so an overlong line does not
                // flood the output.
                EXPECT_LE(line.size(), kLongestLine) << line.substr(0, kLongestLine) << "...";
                // A raw escape byte could drive the terminal that shows the line; the recording
                // reader is expected to spell it as the visible characters \x1b.
                EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
                EXPECT_EQ(line.find('\a'), std::string::npos) << line;
            }
            // The string_view makes this a comparison of text; two plain char pointers would
            // compare addresses.
            if (std::string_view(reader.name) == "recording" && hostile.recordingSays != nullptr) {
                ASSERT_TRUE(said.refused);
                EXPECT_THAT(said.lines.front(), testing::HasSubstr(hostile.recordingSays));
            }
        }
    }
}

}  // namespace
}  // namespace furrow
