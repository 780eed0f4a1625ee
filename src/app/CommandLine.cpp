/*
 * Turns the program's argument words into one checked CommandLine, or into a failure that carries
 * a message for the user, and holds the help text. Reading goes in two passes. First the flag
 * table writes each flag's value straight into the CommandLine while a word handler picks out the
 * command and collects the words after it. Only then, with the command known, are the combinations
 * tested, because a flag may stand before the command it belongs to. The flag table, the
 * combination tests and the help text state the same names and ranges separately, so a change to
 * one flag usually touches all three.
 */
#include "app/CommandLine.h"

#include "platform/engine/time/HeadlessClock.h"
#include "platform/text/Expected.h"
#include "platform/text/FlagReader.h"
#include "platform/text/NumberParser.h"
#include "platform/text/Quoted.h"

#include <limits>
#include <map>

namespace furrow {

namespace {

// Matching is exact and case-sensitive, and another name gives nullopt. The names here must stay
// in step with the choices listed for --log-level: a name added only there would be accepted and
// then stored as no level.
std::optional<LogLevel> LogLevelFromName(const std::string& name) {
    if (name == "info") return LogLevel::Info;
    if (name == "warning") return LogLevel::Warning;
    if (name == "error") return LogLevel::Error;
    if (name == "off") return LogLevel::Off;
    return std::nullopt;
}

// The first word that is not a flag is looked up here. AppCommand::Version has no entry, since it
// is reached only through the --version flag, and "bench" maps to BenchField, which still needs
// the word "field" after it.
std::optional<AppCommand> CommandFromName(const std::string& name) {
    // Being static, the map is built once, on the first call, and only searched afterwards.
    static const std::map<std::string, AppCommand> commands = {
        {"run", AppCommand::Run},       {"play", AppCommand::Play},          {"demo", AppCommand::Demo},
        {"replay", AppCommand::Replay}, {"scenes", AppCommand::Scenes},      {"check-scenes", AppCommand::CheckScenes},
        {"crawl", AppCommand::Crawl},   {"new-level", AppCommand::NewLevel}, {"bench", AppCommand::BenchField},
        {"help", AppCommand::Help}};
    // An unknown name gives nullopt rather than a default command, so the caller can quote the
    // word in its message.
    auto it = commands.find(name);
    return it == commands.end() ? std::nullopt : std::optional(it->second);
}

// Shared by two failures: a word other than "field" after bench, and bench with nothing after it.
constexpr const char* kBenchUsage = "bench runs the field benchmark: furrow bench field [FLAGS]";

// Upper bound for counts that are parsed as 64-bit integers but stored as int. With this bound on
// the flag, the int(n) casts below cannot change the value.
constexpr int kMaxInt = std::numeric_limits<int>::max();

// demo and play read --levels as a range of the shipped levels; the other
// commands as the folder of the player's levels.
Expected<> ReadLevelRange(CommandLine& line) {
    // A copy, not a reference: the string_view below points into it, and the failure message still
    // quotes it, whatever happens to levelsDir.
    const std::string v = line.levelsDir;
    const std::size_t dash = v.find('-');
    const std::string_view text(v);
    // Splits at the first dash. "3-7" gives 3 and 7; "1-3-5" leaves "3-5" as the second part,
    // which is no whole number. With a trailing dash, as in "3-", the second substr starts exactly
    // at the end of the text, which is allowed and gives an empty part.
    const Expected<std::int64_t> first = ParseWholeNumber(text.substr(0, dash), 1, 9);
    const Expected<std::int64_t> last =
        dash == std::string::npos ? first : ParseWholeNumber(text.substr(dash + 1), 1, 9);
    // The order of the tests matters: both numbers are known to be present before they are
    // dereferenced for the comparison. A lone "5" is refused for want of a dash, so one level is
    // written "5-5"; "7-3" is refused because it runs backwards.
    if (dash == std::string::npos || !first || !last || *first > *last)
        return Fail("--levels takes a range of levels within 1-9 such as 1-9, not " + Quoted(v));
    line.levels = {int(*first), int(*last)};
    // Emptying the folder marks the flag as used up as a range. Otherwise the caller's next check
    // would take the leftover text for a levels folder and refuse demo and play.
    line.levelsDir.clear();
    return {};
}

// Every flag of every command but `bench field`, which reads its own.
FlagReader AppFlags(CommandLine& line, bool& help, bool& version) {
    // The handlers keep references to line, help and version, so those three must outlive the
    // returned reader. The caller meets this by using the reader within a single expression on its
    // own local variables.
    FlagReader flags;
    // Help and version only raise a bool here. Choosing the command waits until the words have
    // been read, so their place on the command line does not matter.
    flags.Switch("--help", [&help] { help = true; });
    flags.Switch("-h", [&help] { help = true; });
    flags.Switch("--version", [&version] { version = true; });
    flags.Switch("--headless", [&line] { line.headless = true; });
    flags.Switch("--window", [&line] { line.window = true; });
    flags.Switch("--settings", [&line] { line.openSettings = true; });
    flags.Text("--profile", "a file path (or :memory:)", [&line](const std::string& v) { line.profile = v; });
    flags.Text("--userdir", "a folder", [&line](const std::string& v) { line.userDir = v; });
    flags.Text("--screenshot", "a file path", [&line](const std::string& v) { line.screenshot = v; });
    // The seed covers the whole unsigned 64-bit range, about twice what the signed 64-bit value
    // handed to the WholeNumber handlers can hold, so it has a handler of its own. A leading minus
    // is turned away before ParseNumber sees it, so "-1" can never end up as a huge seed.
    flags.Value("--seed", [&line](const std::string& v) -> Expected<> {
        const std::optional<std::uint64_t> seed = v.starts_with('-') ? std::nullopt : ParseNumber<std::uint64_t>(v);
        if (!seed)
            return Fail("a whole number from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max()) +
                        ", not " + Quoted(v));
        line.seed = *seed;
        return {};
    });
    // Zero is a legal count here. The checks further down ask whether frames holds a value, not
    // whether it is above zero, so --frames 0 counts as given and makes a run of length 0.
    flags.WholeNumber("--frames", 0, kMaxInt, [&line](std::int64_t n) { line.frames = int(n); });
    // One field serves both meanings for now, because the command that decides between range and
    // folder may not have been read yet. ParseCommandLine sorts it out afterwards.
    flags.Text("--levels", "a range of levels (demo, play) or a folder (check-scenes, run, new-level)",
               [&line](const std::string& v) { line.levelsDir = v; });
    // The same six tasks are spelled out in the new-level failure message and in the usage text; a
    // new task has to be added in all of them.
    flags.Choice("--task", {"plough", "spray", "cut", "harvest", "bale", "collect"},
                 [&line](const std::string& v) { line.task = v; });
    flags.WholeNumber("--rounds", 1, 1000, [&line](std::int64_t n) { line.rounds = int(n); });
    flags.Text("--scene", "a scene name", [&line](const std::string& v) { line.scene = v; });
    flags.Text("--record", "a file path", [&line](const std::string& v) { line.record = v; });
    flags.Text("--out", "a folder", [&line](const std::string& v) { line.out = v; });
    flags.Text("--known-faults", "a file path", [&line](const std::string& v) { line.knownFaults = v; });
    flags.WholeNumber("--memory-mb", 1, kMaxInt, [&line](std::int64_t n) { line.memoryMB = int(n); });
    flags.WholeNumber("--level", 1, 9, [&line](std::int64_t n) { line.level = int(n); });
    flags.WholeNumber("--bench-frames", 1, kMaxInt, [&line](std::int64_t n) { line.benchFrames = int(n); });
    flags.Text("--plot", "a file path", [&line](const std::string& v) { line.plot = v; });
    flags.WholeNumber("--max-frames", 1, kMaxInt, [&line](std::int64_t n) { line.maxFrames = int(n); });
    flags.WholeNumber("--vehicle", 0, 3, [&line](std::int64_t n) { line.vehicle = int(n); });
    flags.WholeNumber("--mode", 0, 2, [&line](std::int64_t n) { line.mode = int(n); });
    flags.WholeNumber("--environment", 0, 2, [&line](std::int64_t n) { line.environment = int(n); });
    flags.WholeNumber("--time", 0, 2, [&line](std::int64_t n) { line.dayTime = int(n); });
    flags.WholeNumber("--traffic", 0, 2, [&line](std::int64_t n) { line.traffic = int(n); });
    // The parsed time goes into the field first and is tested there. Text that is not a time
    // leaves the field empty and the handler reports the failure, so an empty field after a
    // successful read means the flag was not given.
    flags.Value("--seconds", [&line](const std::string& v) -> Expected<> {
        line.seconds = ParseSeconds(v);
        if (!line.seconds) return Fail("a time such as 3.5 or 90s, not " + Quoted(v));
        return {};
    });
    flags.Value("--after", [&line](const std::string& v) -> Expected<> {
        line.after = ParseSeconds(v);
        if (!line.after) return Fail("a time of the game such as 6 or 6.5s, not " + Quoted(v));
        return {};
    });
    // These last three flags, like --profile, --userdir, --seed and --memory-mb, are not tied to a
    // command by the later checks, so they are accepted alongside whichever command is given.
    flags.Choice("--platform", {"android", "linux", "windows-editor"},
                 [&line](const std::string& v) { line.platform = v; });
    flags.Choice("--network", {"none", "carrier", "lan"}, [&line](const std::string& v) { line.network = v; });
    flags.Choice("--log-level", {"info", "warning", "error", "off"},
                 [&line](const std::string& v) { line.logLevel = LogLevelFromName(v); });
    return flags;
}

}  // namespace

// Reads the words, settles the command, gives the positional words their meaning and then tests
// the flag combinations in order. The first rule broken decides the message, and a failure hands
// back no partly filled CommandLine.
Expected<CommandLine> ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    // Kept apart from line.command so that "no command yet" can be told from a real one, both
    // while reading and when nothing was given.
    std::optional<AppCommand> command;
    bool help = false, version = false, benchField = false;
    // Words after the command are gathered uninterpreted: they are scripts for run, a recording
    // for replay and a level name for new-level.
    std::vector<std::string> positional;

    // Called for a word with its index in args. The first such word must name a command; later
    // ones are positional, except after bench.
    const auto readWord = [&](const std::string& word, std::size_t at) -> Expected<bool> {
        // The benchmark reads the words after "field" itself.
        if (command == AppCommand::BenchField) {
            if (word != "field") return Fail(kBenchUsage);
            benchField = true;
            // Copies what follows "field" untouched, so flags there never meet the table above.
            // For the words bench field --items 5, "field" is at index 1 and benchArgs becomes
            // "--items" and "5". If "field" comes last, the range is empty. The false returned
            // next, unlike the true below, tells the reader that the remaining words have been
            // taken.
            line.benchArgs.assign(args.begin() + std::ptrdiff_t(at) + 1, args.end());
            return false;
        }
        // The assignment inside the condition both stores the command and tests it, so from the
        // next word on this first branch is taken.
        if (command) positional.push_back(word);
        else if (!(command = CommandFromName(word))) return Fail("unknown command " + Quoted(word));
        return true;
    };
    if (const Expected<> read = AppFlags(line, help, version).Read(args, readWord); !read) return read.failure();

    // Catches a bare "bench", where the word handler never saw a second word to complain about.
    // With --help or --version it is let through, since those replace the command just below.
    if (command == AppCommand::BenchField && !benchField && !help && !version) return Fail(kBenchUsage);
    // Help wins over version, and both win over a named command, so "run --help" becomes Help and
    // is not asked for a script. "No command given" is reported only when neither flag is present.
    if (help) line.command = AppCommand::Help;
    else if (version) line.command = AppCommand::Version;
    else if (!command) return Fail("no command given");
    else line.command = *command;

    // The range has to be converted before the folder check that follows: success empties
    // levelsDir, which is what lets demo and play through that check.
    const bool rangeOfLevels = line.command == AppCommand::Demo || line.command == AppCommand::Play;
    if (rangeOfLevels && !line.levelsDir.empty())
        if (const Expected<> range = ReadLevelRange(line); !range) return range.failure();
    // Help and Version are let through so that a leftover flag does not keep the user from the
    // text asked for. Several of the checks below make the same exception.
    if (!line.levelsDir.empty() && line.command != AppCommand::CheckScenes && line.command != AppCommand::Run &&
        line.command != AppCommand::NewLevel && line.command != AppCommand::Help && line.command != AppCommand::Version)
        return Fail(
            "--levels is a range for demo and play, or the player's levels folder for check-scenes, run "
            "and new-level");

    // Run takes one or more scripts and keeps their order; replay and new-level take exactly one
    // word, and new-level also insists on --task. Of the remaining commands only Help puts up with
    // extra words, so "help run" still works while "scenes run" is refused.
    if (line.command == AppCommand::Run) {
        if (positional.empty()) return Fail("run needs at least one scenario script");
        line.scripts = positional;
    } else if (line.command == AppCommand::Replay) {
        if (positional.size() != 1) return Fail("replay needs one recording: furrow replay FILE");
        line.replayFile = positional.front();
    } else if (line.command == AppCommand::NewLevel) {
        if (positional.size() != 1 || line.task.empty())
            return Fail(
                "new-level needs a name and a task: furrow new-level NAME --task "
                "plough|spray|cut|harvest|bale|collect");
        line.newLevel = positional.front();
    } else if (!positional.empty() && line.command != AppCommand::Help) {
        return Fail("unexpected " + Quoted(positional.front()));
    }
    // Also true for Help and Version, which spares them the check on play's own flags.
    const bool playing =
        line.command == AppCommand::Play || line.command == AppCommand::Help || line.command == AppCommand::Version;
    if (!playing &&
        (line.headless || line.frames || line.seconds || line.after || !line.screenshot.empty() || line.openSettings))
        return Fail("--headless, --frames, --seconds, --after, --screenshot and --settings are for play");
    // Both flags set the length of the run, so giving the two together would leave it ambiguous.
    if (line.frames && line.seconds) return Fail("give --frames or --seconds, not both");
    if (line.window && line.command != AppCommand::Run && line.command != AppCommand::Help &&
        line.command != AppCommand::Version)
        return Fail("--window is for run (play opens a window by itself)");
    if (line.benchFrames && line.command != AppCommand::Play && line.command != AppCommand::Help &&
        line.command != AppCommand::Version)
        return Fail("--bench-frames is for play");
    if (line.maxFrames && line.command != AppCommand::Replay && line.command != AppCommand::Help &&
        line.command != AppCommand::Version)
        return Fail("--max-frames is for replay");
    // Together with the check that ties --bench-frames to play, this also ties --plot to play
    // without naming the command.
    if (!line.plot.empty() && !line.benchFrames && line.command != AppCommand::Help &&
        line.command != AppCommand::Version)
        return Fail("--plot draws the frames of --bench-frames: give --bench-frames too");
    if (line.benchFrames && (line.headless || line.frames || line.seconds))
        return Fail("--bench-frames sets the run's length and needs the window: no --headless, --frames or --seconds");
    const bool startsPlay =
        line.command == AppCommand::Play || line.command == AppCommand::Run || line.command == AppCommand::Demo;
    if ((line.level || line.vehicle) && !startsPlay && line.command != AppCommand::Help &&
        line.command != AppCommand::Version)
        return Fail("--level and --vehicle are for play, run and demo");
    // Tested after the check on commands, so "scenes --vehicle 2" is told that the flag belongs
    // elsewhere rather than being asked for a level.
    if (line.vehicle && !line.level) return Fail("--vehicle needs --level");
    const bool demo = line.command == AppCommand::Demo || line.command == AppCommand::Play;
    // Rounds is compared with 1 instead of being tested for presence, so an explicit --rounds 1
    // passes unnoticed with other commands.
    if (!demo && (!line.record.empty() || !line.scene.empty() || line.rounds != 1 || line.levels))
        return Fail("--levels, --rounds, --scene and --record are for demo and play");
    if (line.level && line.levels) return Fail("give --level or --levels, not both");
    // The scene must be spelled exactly "Gameplay"; leaving --scene out fails too, because the
    // empty name does not match.
    if ((line.mode || line.environment || line.dayTime || line.traffic) &&
        ((line.command != AppCommand::Demo && line.command != AppCommand::Play) || line.scene != "Gameplay"))
        return Fail("--mode, --environment, --time and --traffic are for demo and play with --scene Gameplay");
    if (!line.task.empty() && line.command != AppCommand::NewLevel && line.command != AppCommand::Help &&
        line.command != AppCommand::Version)
        return Fail("--task is for new-level");
    if ((!line.out.empty() || !line.knownFaults.empty()) && line.command != AppCommand::Crawl &&
        line.command != AppCommand::Help && line.command != AppCommand::Version)
        return Fail("--out and --known-faults are for crawl");
    // Tests whether a range was given, not how wide it is, so even --levels 1-1 is refused with
    // --record. Giving no level at all is accepted.
    if (!line.record.empty() && (line.rounds != 1 || line.levels))
        return Fail("--record writes one level's run: give one --level and one round");
    // The checks from here on concern play's screenshot timing, so the other commands are
    // finished, Help and Version among them.
    if (line.command != AppCommand::Play) return line;
    // Without a length or a moment there is no frame to choose for the picture. --after alone is
    // enough, as it names the moment itself.
    if (!line.screenshot.empty() && !line.frames && !line.seconds && !line.after)
        return Fail("--screenshot needs --frames, --seconds or --after: it saves the last frame or that moment's");
    if (line.after && line.screenshot.empty())
        return Fail("--after is the moment of a screenshot: give --screenshot too");
    // Brings both ways of giving a length to seconds of game time. With neither, the value is 0,
    // but the test below then skips the comparison, since an open-ended run has no end to be past.
    const double length = line.frames ? *line.frames * HeadlessClock::kDefaultFrameTime : line.seconds.value_or(0);
    // The small margin absorbs rounding in the multiplication, so a moment exactly at the end is
    // still accepted. At 1/60 s a frame, --frames 60 lasts 1 s: --after 1 passes and --after 1.5
    // fails.
    if (line.after && (line.frames || line.seconds) && *line.after > length + 1e-9)
        return Fail("--after is past the end of the run (--frames counts 1/60 s each)");
    return line;
}

// The ranges, defaults and choices in this text are written by hand, not taken from AppFlags, so
// they have to be updated along with the flag table and the checks above.
std::string UsageText() {
    // Adjacent literals are joined into one string, so each printed line needs its own \n and the
    // indentation inside the quotes is what keeps the columns aligned. The section on the launcher
    // names words such as deps and package that CommandFromName does not know; given to this
    // parser, they are unknown commands.
    return "Usage: furrow COMMAND [OPTIONS]\n"
           "\n"
           "commands:\n"
           "  play [--headless] [--frames N | --seconds T] [--after T] [--screenshot FILE] [--settings]\n"
           "       [--record FILE] [--scene NAME]\n"
           "                         play the game in a window, or headless (and saying so) when no display\n"
           "                         opens; --frames and --seconds stop after that much game time, run at\n"
           "                         1/60 s of game time a frame in the window as headless; --screenshot\n"
           "                         saves the window's frame as PNG: the last one, or the one at --after\n"
           "                         T game seconds; Ctrl-C (or SIGTERM) ends it like closing the window\n"
           "                         without a display and without --frames or --seconds, play runs the demo;\n"
           "                         --settings opens the window on its settings screen (F10 or the gear)\n"
           "                         --record writes the player's inputs (on-screen controls, buttons, keys,\n"
           "                         a full-screen ad closed with its X, each with its frame), the seed and\n"
           "                         the starting profile to FILE for furrow replay, from --level N or the\n"
           "                         first scene; while recording the window runs on a fixed 1/60 s of game\n"
           "                         time a frame, so the replay matches (not recorded: the mouse's camera\n"
           "                         orbit); --scene starts in that scene after the boot scene (Gameplay:\n"
           "                         the road, lit by --time or the stored time of day)\n"
           "  demo [--level N | --levels A-B] [--rounds K] [--scene NAME] [--record FILE]\n"
           "                         the autopilot plays the levels headless through the on-screen controls:\n"
           "                         a progress line a second of game time, a summary a level; exit 1 when a\n"
           "                         level is lost; --scene plays that scene as the level; --record (also for\n"
           "                         play) writes the run's inputs, seed and profile values to FILE; it\n"
           "                         plays on the profile of --profile or --userdir, else on one in memory\n"
           "  demo --scene Gameplay [--level N | --levels A-B] [--mode M] [--environment E] [--time T]\n"
           "       [--traffic D]     drives the road's routes to their destinations: M 0 free drive, 1 bus\n"
           "                         route, 2 parking (each in turn when not given); E 0 city, 1 countryside,\n"
           "                         2 desert; T 0-2 morning to night; D 0 none, 1 light, 2 heavy (the\n"
           "                         default); exit 1 when a route is not reached or an AI car is hit\n"
           "  replay [--max-frames N] FILE\n"
           "                         play a recording back headless and check its length, final profile and\n"
           "                         log lines; exit 1 with the first difference; a recording longer than\n"
           "                         72000 frames (20 minutes of game time) is refused unless --max-frames\n"
           "                         raises the cap\n"
           "  run [--window] SCRIPT...\n"
           "                         play scenario scripts headless and report every failed expectation;\n"
           "                         --window shows them in a window, drawn frame by frame, the checks as\n"
           "                         headless; without a display it says so in a line and runs headless;\n"
           "                         a SCRIPT that is no file, or holds no line, is an error\n"
           "                         lines that look at the drawn frame (headless: a note, skipped):\n"
           "                           screenshot FILE            save the last frame as PNG\n"
           "                           expect drawn TARGET        the element is drawn, on the window\n"
           "                           expect clickable TARGET    a click at its centre reaches its button\n"
           "                           expect fits TARGET         its text fits its rectangle\n"
           "                           expect not-covered TARGET  no other element lies over its centre\n"
           "  crawl [--out DIR] [--known-faults FILE]\n"
           "                         in the window (under Xvfb: xvfb-run -a -s \"-screen 0 1280x720x24\"),\n"
           "                         visit every screen a player reaches by clicking and Escape, from boot,\n"
           "                         the daily bonus, settings, each level and its end dialogs, on 1/60 s\n"
           "                         frames; write DIR/index.html (default DIR: crawl), a contact sheet of\n"
           "                         every screen with its click path and faults (one colour all over, no\n"
           "                         way back, a button off the window, covered or missed, text that\n"
           "                         overflows, overlaps or lies under a button, a popup that lets clicks\n"
           "                         through, a notice left up); exit 1 on a fault not in FILE (lines\n"
           "                         \"ISSUE | screen | kind | element\") or a listed fault no longer found\n"
           "  scenes                 list the scenes of the build list, marking those that cannot load\n"
           "  check-scenes [--levels DIR]\n"
           "                         load every scene and farm level and report what is missing (exit 1);\n"
           "                         --levels checks the player's levels in DIR instead, each fault with its\n"
           "                         file and JSON path\n"
           "  new-level NAME --task plough|spray|cut|harvest|bale|collect\n"
           "                         write a starting level NAME.json of that task into the player's levels\n"
           "                         folder (--levels DIR, else levels/ under --userdir or beside the profile)\n"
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
           "  package                build the package preset and its Debian package, furrow_VERSION_ARCH.deb\n"
           "                         in build/package, check it with lintian and try it installed\n"
           "  models                 write every model of data/models again with the model tool\n"
           "                         (furrow-models; --check only compares)\n"
           "\n"
           "options:\n"
           "  --profile PATH         the profile file (:memory: for one that is not kept);\n"
           "                         run uses an in-memory profile unless this is given\n"
           "  --userdir DIR          keep the profile, logs, analytics, screenshots, the window's\n"
           "                         settings (window-settings.json) and the player's levels (levels/)\n"
           "                         under DIR\n"
           "  --levels DIR           check-scenes, run, new-level: the folder of the player's levels\n"
           "  --seed N               seed of the game's random numbers (default 1)\n"
           "  --platform NAME        android, linux or windows-editor\n"
           "  --memory-mb N          the system memory the game reads, in megabytes\n"
           "  --level N              play, run: start straight in farm level N (1-9), past the menus\n"
           "  --vehicle N            with --level: the vehicle to drive (0-3)\n"
           "  --bench-frames N       play: render N frames in the window as fast as it can (1/60 s of game\n"
           "                         time each), the autopilot working the field of --level, and print\n"
           "                         frame-time percentiles and draw calls\n"
           "  --plot FILE            with --bench-frames: an SVG plot of every frame's time, the 16.7 ms\n"
           "                         line and a mark where each scene began\n"
           "  --network STATE        none, carrier or lan\n"
           "  --log-level LEVEL      info, warning, error or off (default: info for play, warning for run)\n"
           "  --help                 this text\n"
           "  --version              the version of furrow\n"
           "\n"
           "files: the profile is $XDG_DATA_HOME/furrow/profile.sqlite (else ~/.local/share/furrow/);\n"
           "play writes its log to logs/furrow.log in that same folder (or under --userdir)\n"
           "data: the first with a scenes/ folder of data/ in the working folder, the install's own\n"
           "share/furrow/data (beside its bin/) or share/games/furrow/data (beside its games/) and, for\n"
           "the binary in its build folder only, the source tree's data/\n"
           "\n"
           "exit codes: 0 success, also after Ctrl-C or SIGTERM (play, demo, replay, run: the run ends at\n"
           "the next frame, saved); 1 a scenario failed, the game could not start, a file could not be read\n"
           "or a scene of the build list cannot load; 2 bad command line\n";
}

}  // namespace furrow
