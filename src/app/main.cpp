/*
 * Reads the command line, then finds the data directory, prepares the setup and the player's
 * folders, and hands over to the chosen command, whose result becomes the exit status. A bad
 * command line gives 2; missing data or a folder that cannot be made gives 1.
 */
#include "app/AppCommands.h"
#include "app/AppSetup.h"
#include "app/CommandLine.h"
#include "app/DataDirectory.h"
#include "app/FieldBenchCommand.h"
#include "platform/text/Expected.h"

#include <iostream>

using namespace furrow;

int main(int argc, char** argv) {
    const Expected<CommandLine> parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed) {
        std::cerr << "furrow: " << parsed.error() << "\n(furrow --help lists the commands and options)\n";
        return 2;
    }
    const CommandLine& line = *parsed;
    // These commands return before the data directory is looked for, so they work without one; the
    // others go on below.
    switch (line.command) {
    case AppCommand::Help: std::cout << UsageText(); return 0;
    case AppCommand::Version: std::cout << "furrow " << FURROW_VERSION << '\n'; return 0;
    case AppCommand::BenchField: return RunFieldBenchCommand(line.benchArgs);
    default: break;
    }

    const Expected<std::string> dataDir = FindDataDirectory(DataPlaces(RunningExecutable()));
    if (!dataDir) {
        std::cerr << "furrow: " << dataDir.error() << '\n';
        return 1;
    }
    const AppSetup setup(line, *dataDir);
    // Without a user directory there is nothing to create, and its paths would start at the file
    // system's root.
    if (!setup.userDirectory().empty()) {
        if (const Expected<> created = setup.userDirectory().Create(); !created) {
            // The command line was fine; the machine would not have the folder.
            std::cerr << "furrow: " << created.error() << '\n';
            return 1;
        }
    }
    switch (line.command) {
    case AppCommand::Run: return RunCommand(line, setup);
    case AppCommand::Play: return PlayCommand(line, setup);
    case AppCommand::Demo: return DemoCommand(line, setup);
    case AppCommand::Replay: return ReplayCommand(line, setup);
    case AppCommand::Scenes: return ScenesCommand(setup);
    case AppCommand::CheckScenes: return CheckScenesCommand(line, setup);
    case AppCommand::NewLevel: return NewLevelCommand(line, setup);
    case AppCommand::Crawl: return CrawlCommand(line, setup);
    // Reached only by a command that neither switch handles.
    default: return 2;
    }
}
