/*
 * Creates a level file from a task's starting text, after a chain of checks that each end the
 * command with a message. Nothing on disk is touched until the name, the task, the folder and the
 * absence of the file have been checked. A name that cannot be used returns 2, the other failures
 * 1.
 */
#include "app/AppCommands.h"
#include "app/AppSetup.h"
#include "core/PlayerLevelFile.h"
#include "platform/engine/settings/DataFiles.h"
#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

#include <filesystem>
#include <iostream>

namespace furrow {

// Writes a starting level of the task into the player's levels folder; an
// existing level of that name is left as it is.
int NewLevelCommand(const CommandLine& line, const AppSetup& setup) {
    // Checked first because the name becomes part of the path below.
    if (const Expected<> name = PlayerLevelFile::CheckName(line.newLevel); !name) {
        std::cerr << "furrow: " << Quoted(line.newLevel) << ": " << name.error() << '\n';
        return 2;
    }
    const PlayerLevelFile::Task* task = PlayerLevelFile::FindTask(line.task);
    const std::string folder = setup.LevelsFolder();
    if (task == nullptr || folder.empty()) {
        std::cerr << "furrow: there is no levels folder (give --levels DIR or --userdir DIR)\n";
        return 1;
    }
    const std::filesystem::path path = std::filesystem::path(folder) / (line.newLevel + ".json");
    // With an error code passed, neither filesystem call throws; a folder that already exists is
    // no error for create_directories.
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        std::cerr << "furrow: " << Quoted(path.string()) << " already exists; it is left as it is\n";
        return 1;
    }
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::cerr << "furrow: cannot create " << Quoted(folder) << ": " << ec.message() << '\n';
        return 1;
    }
    if (const Expected<> written = WriteFileAtomically(path.string(), PlayerLevelFile::StartingText(*task)); !written) {
        std::cerr << "furrow: " << written.error() << '\n';
        return 1;
    }
    std::cout << "wrote " << path.string() << " (a " << task->name << " level; furrow check-scenes --levels " << folder
              << " checks it)\n";
    return 0;
}

}  // namespace furrow
