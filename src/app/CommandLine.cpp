#include "app/CommandLine.h"

#include "platform/engine/HeadlessClock.h"
#include "platform/engine/app/NetworkReachability.h"
#include "platform/engine/app/RuntimePlatform.h"
#include "platform/scenario/ScriptValues.h"

#include <functional>
#include <limits>
#include <map>

namespace furrow {

namespace {

// Reads a flag's value into the command line; an error text when it cannot.
using FlagReader = std::function<std::string(CommandLine&, const std::string& value)>;

std::string WholeNumber(const std::string& flag, const std::string& value, std::int64_t min, std::int64_t max,
                        std::int64_t& out) {
    const std::optional<std::int64_t> n = ParseInteger(value);
    if (!n || *n < min || *n > max)
        return flag + " takes a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", not \"" +
               value + "\"";
    out = *n;
    return {};
}

std::optional<LogLevel> LogLevelFromName(const std::string& name) {
    if (name == "info") return LogLevel::Info;
    if (name == "warning") return LogLevel::Warning;
    if (name == "error") return LogLevel::Error;
    if (name == "off") return LogLevel::Off;
    return std::nullopt;
}

const std::map<std::string, FlagReader>& FlagsWithValues() {
    static const std::map<std::string, FlagReader> flags = {
        {"--profile",
         [](CommandLine& l, const std::string& v) {
             l.profile = v;
             return v.empty() ? std::string("--profile takes a file path (or :memory:)") : std::string();
         }},
        {"--userdir",
         [](CommandLine& l, const std::string& v) {
             l.userDir = v;
             return v.empty() ? std::string("--userdir takes a folder") : std::string();
         }},
        {"--seed",
         [](CommandLine& l, const std::string& v) {
             std::int64_t n = 0;
             std::string error = WholeNumber("--seed", v, 0, std::numeric_limits<std::int64_t>::max(), n);
             l.seed = std::uint64_t(n);
             return error;
         }},
        {"--frames",
         [](CommandLine& l, const std::string& v) {
             std::int64_t n = 0;
             std::string error = WholeNumber("--frames", v, 0, std::numeric_limits<int>::max(), n);
             l.frames = int(n);
             return error;
         }},
        {"--seconds",
         [](CommandLine& l, const std::string& v) {
             l.seconds = ParseSeconds(v);
             return l.seconds ? std::string() : "--seconds takes a time such as 3.5 or 90s, not \"" + v + "\"";
         }},
        {"--after",
         [](CommandLine& l, const std::string& v) {
             l.after = ParseSeconds(v);
             return l.after ? std::string() : "--after takes a time of the game such as 6 or 6.5s, not \"" + v + "\"";
         }},
        {"--screenshot",
         [](CommandLine& l, const std::string& v) {
             l.screenshot = v;
             return v.empty() ? std::string("--screenshot takes a file path") : std::string();
         }},
        {"--memory-mb",
         [](CommandLine& l, const std::string& v) {
             std::int64_t n = 0;
             std::string error = WholeNumber("--memory-mb", v, 1, std::numeric_limits<int>::max(), n);
             l.memoryMB = int(n);
             return error;
         }},
        {"--platform",
         [](CommandLine& l, const std::string& v) {
             l.platform = v;
             return PlatformFromName(v) ? std::string()
                                        : "--platform takes android, linux or windows-editor, not \"" + v + "\"";
         }},
        {"--network",
         [](CommandLine& l, const std::string& v) {
             l.network = v;
             return ReachabilityFromName(v) ? std::string() : "--network takes none, carrier or lan, not \"" + v + "\"";
         }},
        {"--level",
         [](CommandLine& l, const std::string& v) {
             std::int64_t n = 0;
             std::string error = WholeNumber("--level", v, 1, 9, n);
             l.level = int(n);
             return error;
         }},
        {"--vehicle",
         [](CommandLine& l, const std::string& v) {
             std::int64_t n = 0;
             std::string error = WholeNumber("--vehicle", v, 0, 3, n);
             l.vehicle = int(n);
             return error;
         }},
        {"--log-level",
         [](CommandLine& l, const std::string& v) {
             l.logLevel = LogLevelFromName(v);
             return l.logLevel ? std::string() : "--log-level takes info, warning, error or off, not \"" + v + "\"";
         }},
    };
    return flags;
}

std::optional<AppCommand> CommandFromName(const std::string& name) {
    static const std::map<std::string, AppCommand> commands = {
        {"run", AppCommand::Run}, {"play", AppCommand::Play}, {"scenes", AppCommand::Scenes},
        {"check-scenes", AppCommand::CheckScenes},
        {"bench", AppCommand::BenchField}, {"help", AppCommand::Help}};
    auto it = commands.find(name);
    return it == commands.end() ? std::nullopt : std::optional(it->second);
}

constexpr const char* kBenchUsage = "bench runs the field benchmark: furrow bench field [FLAGS]";

ParsedCommandLine Refuse(std::string error) { return {std::nullopt, std::move(error)}; }

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    std::optional<AppCommand> command;
    bool help = false, version = false, benchField = false;
    std::vector<std::string> positional;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // The benchmark reads its own flags.
        if (command == AppCommand::BenchField && !benchField) {
            if (word != "field") return Refuse(kBenchUsage);
            benchField = true;
            line.benchArgs.assign(args.begin() + std::ptrdiff_t(i) + 1, args.end());
            break;
        }
        if (!word.starts_with("-") || word == "-") {
            if (command) positional.push_back(word);
            else if (!(command = CommandFromName(word))) return Refuse("unknown command \"" + word + "\"");
            continue;
        }
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        if (name == "--help" || name == "-h" || name == "--version" || name == "--headless") {
            if (equals != std::string::npos) return Refuse(name + " takes no value");
            if (name == "--version") version = true;
            else if (name == "--headless") line.headless = true;
            else help = true;
            continue;
        }
        auto flag = FlagsWithValues().find(name);
        if (flag == FlagsWithValues().end()) return Refuse("unknown option \"" + name + "\"");
        std::string value;
        if (equals != std::string::npos) value = word.substr(equals + 1);
        else if (i + 1 < args.size()) value = args[++i];
        else return Refuse(name + " needs a value");
        if (std::string error = flag->second(line, value); !error.empty()) return Refuse(error);
    }

    if (command == AppCommand::BenchField && !benchField && !help && !version) return Refuse(kBenchUsage);
    if (help) line.command = AppCommand::Help;
    else if (version) line.command = AppCommand::Version;
    else if (!command) return Refuse("no command given");
    else line.command = *command;

    if (line.command == AppCommand::Run) {
        if (positional.empty()) return Refuse("run needs at least one scenario script");
        line.scripts = positional;
    } else if (!positional.empty() && line.command != AppCommand::Help) {
        return Refuse("unexpected \"" + positional.front() + "\"");
    }
    const bool playing = line.command == AppCommand::Play || line.command == AppCommand::Help ||
                         line.command == AppCommand::Version;
    if (!playing && (line.headless || line.frames || line.seconds || line.after || !line.screenshot.empty()))
        return Refuse("--headless, --frames, --seconds, --after and --screenshot are for play");
    if (line.frames && line.seconds) return Refuse("give --frames or --seconds, not both");
    if ((line.level || line.vehicle) && line.command != AppCommand::Play && line.command != AppCommand::Run &&
        line.command != AppCommand::Help && line.command != AppCommand::Version)
        return Refuse("--level and --vehicle are for play and run");
    if (line.vehicle && !line.level) return Refuse("--vehicle needs --level");
    if (line.command != AppCommand::Play) return {line, {}};
    if (!line.screenshot.empty() && !line.frames && !line.seconds && !line.after)
        return Refuse("--screenshot needs --frames, --seconds or --after: it saves the last frame or that moment's");
    if (line.after && line.screenshot.empty()) return Refuse("--after is the moment of a screenshot: give --screenshot too");
    const double length = line.frames ? *line.frames * HeadlessClock::kDefaultFrameTime : line.seconds.value_or(0);
    if (line.after && (line.frames || line.seconds) && *line.after > length + 1e-9)
        return Refuse("--after is past the end of the run (--frames counts 1/60 s each)");
    return {line, {}};
}

std::string UsageText() {
    return "usage: furrow COMMAND [OPTIONS]\n"
           "\n"
           "commands:\n"
           "  play [--headless] [--frames N | --seconds T] [--after T] [--screenshot FILE]\n"
           "                         play the game in a window, or headless (and saying so) when no display\n"
           "                         opens; --frames and --seconds stop after that much game time, run at\n"
           "                         1/60 s of game time a frame in the window as headless; --screenshot\n"
           "                         saves the window's frame as PNG: the last one, or the one at --after\n"
           "                         T game seconds; Ctrl-C (or SIGTERM) ends it like closing the window\n"
           "  run SCRIPT...          play scenario scripts headless and report every failed expectation\n"
           "  scenes                 list the scenes of the build list, marking those that cannot load\n"
           "  check-scenes           load every scene and farm level and report what is missing (exit 1)\n"
           "  bench field [FLAGS]    time a sweep over a field (--items N, --path line|serp,\n"
           "                         --frames F, --mode count|hide|idle); flags after \"field\" are its own\n"
           "  help                   this text\n"
           "\n"
           "commands of the ./furrow launcher, which installs what the build needs and builds first:\n"
           "  deps                   install the Debian packages of the build, the tests and the window\n"
           "  test [CTEST ARGS]      build and run every unit test and scenario script; the words after\n"
           "                         \"test\" go to ctest as they are (./furrow test -R Scene)\n"
           "  bench [ARGS]           build the release preset and run the benchmarks; ARGS go to Google\n"
           "                         Benchmark (--benchmark_filter=Scene), or \"bench field\" as above\n"
           "\n"
           "options:\n"
           "  --profile PATH         the profile file (:memory: for one that is not kept);\n"
           "                         run uses an in-memory profile unless this is given\n"
           "  --userdir DIR          keep the profile, logs, analytics and screenshots under DIR\n"
           "  --seed N               seed of the game's random numbers (default 1)\n"
           "  --platform NAME        android, linux or windows-editor\n"
           "  --memory-mb N          the system memory the game reads, in megabytes\n"
           "  --network STATE        none, carrier or lan\n"
           "  --level N              play, run: start straight in farm level N (1-9), past the menus\n"
           "  --vehicle N            with --level: the vehicle to drive (0-3)\n"
           "  --log-level LEVEL      info, warning, error or off (default: info for play, warning for run)\n"
           "  --help                 this text\n"
           "  --version              the version of furrow\n"
           "\n"
           "files: the profile is $XDG_DATA_HOME/furrow/profile.sqlite (else ~/.local/share/furrow/);\n"
           "play writes its log to logs/furrow.log in that same folder (or under --userdir)\n"
           "\n"
           "exit codes: 0 success, also after Ctrl-C or SIGTERM; 1 a scenario failed, the game could not\n"
           "start or a scene of the build list cannot load; 2 bad command line\n";
}

} // namespace furrow
