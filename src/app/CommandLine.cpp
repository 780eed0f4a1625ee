#include "app/CommandLine.h"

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
    if (!playing && (line.headless || line.frames || line.seconds || !line.screenshot.empty()))
        return Refuse("--headless, --frames, --seconds and --screenshot are for play");
    if (line.frames && line.seconds) return Refuse("give --frames or --seconds, not both");
    if (!line.screenshot.empty() && line.command == AppCommand::Play && !line.frames && !line.seconds)
        return Refuse("--screenshot needs --frames or --seconds: it saves the last frame");
    return {line, {}};
}

std::string UsageText() {
    return "usage: furrow COMMAND [OPTIONS]\n"
           "\n"
           "commands:\n"
           "  run SCRIPT...          play scenario scripts headless and report every failed expectation\n"
           "  play [--headless] [--frames N | --seconds T] [--screenshot FILE]\n"
           "                         play the game (headless when there is no display or window front end);\n"
           "                         --screenshot saves the window's last frame as PNG\n"
           "  scenes                 list the scenes of the build list\n"
           "  bench field [FLAGS]    time a sweep over a field (--items N, --path line|serp,\n"
           "                         --frames F, --mode count|hide|idle); flags after \"field\" are its own\n"
           "\n"
           "options:\n"
           "  --profile PATH         the profile file (:memory: for one that is not kept);\n"
           "                         run uses an in-memory profile unless this is given\n"
           "  --userdir DIR          keep the profile, logs, analytics and screenshots under DIR\n"
           "  --seed N               seed of the game's random numbers (default 1)\n"
           "  --platform NAME        android, linux or windows-editor\n"
           "  --memory-mb N          the system memory the game reads, in megabytes\n"
           "  --network STATE        none, carrier or lan\n"
           "  --log-level LEVEL      info, warning, error or off (default: info for play, warning for run)\n"
           "  --help                 this text\n"
           "  --version              the version of furrow\n"
           "\n"
           "exit codes: 0 success; 1 a scenario failed or the game could not start; 2 bad command line\n";
}

} // namespace furrow
