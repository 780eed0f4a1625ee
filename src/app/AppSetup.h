#pragma once

#include "app/CommandLine.h"
#include "app/UserDirectory.h"

#include <string>

namespace furrow {

class Engine;

// Turns the command line into the setup of every Engine this process starts.
class AppSetup {
public:
    AppSetup(CommandLine line, std::string dataDir);

    // The log, the settings with the command line's overrides on top, the
    // seed and the build list; no scene is loaded.
    void Prepare(Engine& engine) const;

    const std::string& dataDir() const { return dataDir_; }
    const UserDirectory& userDirectory() const { return user_; }
    // The profile `play` opens: --profile, else the one under --userdir, else
    // the default location (empty).
    // Where F12 in the window saves screenshots: under --userdir, else beside
    // the default profile; empty when there is no such place.
    std::string ScreenshotFolder() const;
    // The window's own settings file: under --userdir, else beside the
    // default profile; empty when there is no such place.
    std::string WindowSettingsFile() const;
    std::string PlayProfile() const;
    // The profile the autopilot's demo plays on: --profile, else the one
    // under --userdir, else a fresh one in memory (never the player's own).
    std::string DemoProfile() const;
    // The log file: under --userdir, else for play beside the default
    // profile; empty for none (scenario runs and listings only print).
    std::string LogFilePath() const;
    // The player's own levels: --levels DIR (for check-scenes, run and
    // new-level), else levels/ under --userdir, else beside the default
    // profile for play and new-level; empty for none.
    std::string LevelsFolder() const;

private:
    CommandLine line_;
    std::string dataDir_;
    UserDirectory user_;
};

}  // namespace furrow
