#include "app/FieldBenchCommand.h"

#include "platform/fieldsweep/FieldSweep.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>

#include <sys/resource.h>

namespace furrow {

namespace {

constexpr const char* kUsage =
    "usage: furrow bench field [--items N] [--path line|serp] [--frames F] [--mode count|hide|idle]";
constexpr int kMaxItems = 1'000'000;
constexpr int kMaxFrames = 100'000'000;

std::optional<int> WholeNumber(const std::string& text, int min, int max) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || value < min || value > max) return std::nullopt;
    return value;
}

const char* PathName(SweepPath p) { return p == SweepPath::Line ? "line" : "serp"; }

const char* ModeName(SweepMode m) {
    switch (m) {
    case SweepMode::Count: return "count";
    case SweepMode::Hide: return "hide";
    case SweepMode::Idle: return "idle";
    }
    return "?";
}

// The flags as settings, or the reason they cannot be used.
std::optional<FieldSweepSettings> ParseFlags(const std::vector<std::string>& args, std::string& why) {
    FieldSweepSettings s;
    auto fail = [&why](std::string reason) {
        why = std::move(reason);
        return std::optional<FieldSweepSettings>();
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i], value;
        if (const std::size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag.resize(eq);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return fail(flag.rfind("--", 0) == 0 ? flag + " needs a value" : "unexpected \"" + flag + "\"");
        }
        if (flag == "--items") {
            const auto n = WholeNumber(value, 1, kMaxItems);
            if (!n) return fail("--items takes a whole number from 1 to 1000000, not \"" + value + "\"");
            s.items = *n;
        } else if (flag == "--frames") {
            const auto n = WholeNumber(value, 1, kMaxFrames);
            if (!n) return fail("--frames takes a whole number from 1 to 100000000, not \"" + value + "\"");
            s.frames = *n;
        } else if (flag == "--path") {
            if (value == "line") s.path = SweepPath::Line;
            else if (value == "serp") s.path = SweepPath::Serpentine;
            else return fail("--path is line or serp, not \"" + value + "\"");
        } else if (flag == "--mode") {
            if (value == "count") s.mode = SweepMode::Count;
            else if (value == "hide") s.mode = SweepMode::Hide;
            else if (value == "idle") s.mode = SweepMode::Idle;
            else return fail("--mode is count, hide or idle, not \"" + value + "\"");
        } else {
            return fail("unknown flag \"" + flag + "\"");
        }
    }
    return s;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

long PeakResidentKilobytes() {
    rusage usage{};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : 0;  // kilobytes on Linux
}

} // namespace

int RunFieldBenchCommand(const std::vector<std::string>& args) { return RunFieldBenchCommand(args, std::cout, std::cerr); }

int RunFieldBenchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string why;
    const std::optional<FieldSweepSettings> settings = ParseFlags(args, why);
    if (!settings) {
        err << "furrow bench field: " << why << "\n" << kUsage << "\n";
        return 2;
    }

    const auto setupStart = std::chrono::steady_clock::now();
    FieldSweep sweep(*settings);
    const double setupMs = MillisecondsSince(setupStart);
    const auto sweepStart = std::chrono::steady_clock::now();
    sweep.Run();
    const double sweepMs = MillisecondsSince(sweepStart);

    char line[512];
    std::snprintf(line, sizeof line,
                  "items=%d frames=%d path=%s mode=%s touches=%lld count_sum=%lld setup_ms=%.3f sweep_ms=%.3f "
                  "us_per_frame=%.3f peak_rss_kb=%ld",
                  settings->items, settings->frames, PathName(settings->path), ModeName(settings->mode),
                  static_cast<long long>(sweep.touches()), static_cast<long long>(sweep.countSum()), setupMs, sweepMs,
                  sweepMs * 1000.0 / sweep.framesRun(), PeakResidentKilobytes());
    out << line << "\n";
    return 0;
}

} // namespace furrow
