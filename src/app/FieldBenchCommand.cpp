/*
 * Times one sweep through a field of trigger items and prints the result as a single line of
 * name=value pairs. The arguments become settings in ParseFlags, then the field is built and
 * swept, each step under its own clock. The shorter overload only supplies the standard streams;
 * the other does the work on whatever streams it is given. It returns 2 for flags it cannot use,
 * and 0 after the help text or a finished sweep.
 */
#include "app/FieldBenchCommand.h"

#include "platform/fieldsweep/FieldSweep.h"
#include "platform/text/Expected.h"
#include "platform/text/FlagReader.h"
#include "platform/text/Quoted.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <sys/resource.h>

namespace furrow {

namespace {

constexpr const char* kUsage =
    "usage: furrow bench field [--items N] [--path line|serp] [--frames F] [--mode count|hide|idle]";
// The limits and defaults here are plain text: the limits repeat the constants below and the
// defaults come from FieldSweepSettings, so a change there has to be made here too.
constexpr const char* kHelp =
    "  --items N    trigger items in the field, 1 to 1000000 (default 20000)\n"
    "  --path P     line: up the middle column; serp: lanes up and down, touching every item (default)\n"
    "  --frames F   fixed steps from the start of the path to its end, 1 to 100000000 (default 7200)\n"
    "  --mode M     count: each touch counts the field and hides the item (default); hide: only hides it;\n"
    "               idle: the same path 10 m above the field\n"
    "  --help       this text\n";
// Both limits must stay within int, because the 64-bit values read are cast down to it.
constexpr int kMaxItems = 1'000'000;
constexpr int kMaxFrames = 100'000'000;

const char* PathName(SweepPath p) { return p == SweepPath::Line ? "line" : "serp"; }

const char* ModeName(SweepMode m) {
    switch (m) {
    case SweepMode::Count: return "count";
    case SweepMode::Hide: return "hide";
    case SweepMode::Idle: return "idle";
    }
    return "?";
}

// The flags as settings, or why they cannot be used; `help` when --help was given.
Expected<FieldSweepSettings> ParseFlags(const std::vector<std::string>& args, bool& help) {
    FieldSweepSettings s;
    FlagReader flags;
    flags.Switch("--help", [&help] { help = true; });
    flags.WholeNumber("--items", 1, kMaxItems, [&s](std::int64_t n) { s.items = int(n); });
    flags.WholeNumber("--frames", 1, kMaxFrames, [&s](std::int64_t n) { s.frames = int(n); });
    // Anything but "line" is taken as serpentine, which holds because the choice admits just these
    // two words.
    flags.Choice("--path", {"line", "serp"},
                 [&s](const std::string& v) { s.path = v == "line" ? SweepPath::Line : SweepPath::Serpentine; });
    flags.Choice("--mode", {"count", "hide", "idle"}, [&s](const std::string& v) {
        s.mode = v == "count" ? SweepMode::Count : v == "hide" ? SweepMode::Hide : SweepMode::Idle;
    });
    // The benchmark takes flags only, so a word that is not part of one is an error.
    const Expected<> read = flags.Read(args, [](const std::string& word, std::size_t) -> Expected<bool> {
        return Fail("unexpected " + Quoted(word));
    });
    if (!read) return read.failure();
    return s;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// This is the peak of the whole process so far, setup included, or 0 if it cannot be read.
long PeakResidentKilobytes() {
    rusage usage{};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : 0;  // kilobytes on Linux
}

}  // namespace

int RunFieldBenchCommand(const std::vector<std::string>& args) {
    return RunFieldBenchCommand(args, std::cout, std::cerr);
}

int RunFieldBenchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool help = false;
    const Expected<FieldSweepSettings> settings = ParseFlags(args, help);
    // Failure is looked at before help, so when the flags fail, the error and the 2 win even if
    // --help was given.
    if (!settings) {
        err << "furrow bench field: " << settings.error() << "\n" << kUsage << "\n";
        return 2;
    }
    if (help) {
        out << kUsage << "\n" << kHelp;
        return 0;
    }

    // Building the field is timed apart, so its cost does not blur the time per frame.
    const auto setupStart = std::chrono::steady_clock::now();
    FieldSweep sweep(*settings);
    const double setupMs = MillisecondsSince(setupStart);
    const auto sweepStart = std::chrono::steady_clock::now();
    sweep.Run();
    const double sweepMs = MillisecondsSince(sweepStart);

    char line[512];
    // The time per frame divides by the frames the sweep ran: 36 ms over 7200 frames is 36000 /
    // 7200 = 5 microseconds.
    std::snprintf(line, sizeof line,
                  "items=%d frames=%d path=%s mode=%s touches=%lld count_sum=%lld setup_ms=%.3f sweep_ms=%.3f "
                  "us_per_frame=%.3f peak_rss_kb=%ld",
                  settings->items, settings->frames, PathName(settings->path), ModeName(settings->mode),
                  static_cast<long long>(sweep.touches()), static_cast<long long>(sweep.countSum()), setupMs, sweepMs,
                  sweepMs * 1000.0 / sweep.framesRun(), PeakResidentKilobytes());
    out << line << "\n";
    return 0;
}

}  // namespace furrow
