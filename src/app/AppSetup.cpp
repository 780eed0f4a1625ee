/*
 * Turns a parsed command line and a data directory into a prepared engine, and decides where the
 * log, levels, screenshots, window settings and profile live. Prepare opens the log first so that
 * later warnings reach it, then loads the settings files, lays the command line's values over
 * them, and only then reads the services and loads the content. The path methods prefer an
 * explicit option where they have one, then the user directory; several fall back to the folder of
 * the default profile. An empty path means that no place was chosen.
 */
#include "app/AppSetup.h"

#include "platform/engine/Engine.h"
#include "platform/engine/animation/AnimationLibrary.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/scene/BuildList.h"
#include "platform/engine/services/Application.h"
#include "platform/engine/services/QualitySettings.h"
#include "platform/engine/services/Screen.h"
#include "platform/engine/settings/Settings.h"
#include "platform/models/ModelLibrary.h"
#include "platform/prefs/ProfileLocation.h"
#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

#include <filesystem>

namespace furrow {

// user_ is built from line_, since the parameter has been moved from by then. Members are
// initialised in the order of their declaration, so line_ has to be declared before user_.
AppSetup::AppSetup(CommandLine line, std::string dataDir)
    : line_(std::move(line)), dataDir_(std::move(dataDir)), user_(line_.userDir) {}

void AppSetup::Prepare(Engine& engine) const {
    Log& log = engine.log();
    // Scenario output is the runner's; the game's info lines would drown it.
    log.SetLevel(line_.logLevel.value_or(line_.command == AppCommand::Run ? LogLevel::Warning : LogLevel::Info));
    // An empty path means no log file. The error code of create_directories is not looked at,
    // because a missing folder makes OpenFile fail next, and that gives the warning.
    if (const std::string file = LogFilePath(); !file.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
        if (const Expected<> opened = log.OpenFile(file); !opened)
            log.Warning("Log: cannot write the log file " + Quoted(file) + " (" + opened.error() +
                        "); logging to the terminal only");
    }

    // What the data files give; a file or entry that cannot be read is a warning and skipped.
    const auto warn = [&engine](const Expected<void, Faults>& read) {
        for (const std::string& fault : read.faults()) engine.log().Warning(fault);
    };
    Settings& settings = engine.Service<Settings>();
    warn(settings.LoadDirectory(dataDir_ + "/settings"));
    // Set after the files are loaded, so the command line's seed replaces one given there.
    settings.Set("seed", nlohmann::json(line_.seed));
    // A user directory redirects these three paths for every command. Without one, Play alone
    // moves the records; other commands keep what the settings files say.
    if (!user_.empty()) {
        settings.Set("paths.analytics", nlohmann::json(user_.analytics()));
        settings.Set("paths.screenshots", nlohmann::json(user_.screenshots()));
        settings.Set("paths.records", nlohmann::json(user_.records()));
    } else if (line_.command == AppCommand::Play) {
        // The best runs live beside the player's profile, as the log does.
        if (const std::string profile = DefaultProfilePath(); !profile.empty())
            settings.Set("paths.records",
                         nlohmann::json((std::filesystem::path(profile).parent_path() / "records").string()));
    }
    // Set for every command, even to an empty string, so a levels path from the settings files
    // does not stay in force.
    settings.Set("paths.levels", nlohmann::json(LevelsFolder()));
    Application& app = engine.Service<Application>();
    // The looked-up value is dereferenced without a test, here and for the network below, so both
    // names must have been checked before they get into line_.
    if (line_.platform) app.SetPlatform(*PlatformFromName(*line_.platform));
    if (line_.network) app.SetInternetReachability(*ReachabilityFromName(*line_.network));
    if (line_.memoryMB) app.SetSystemMemorySize(*line_.memoryMB);
    // Each service reads its settings once now, so an unusable value is said
    // at start rather than whenever the game first needs it.
    const Screen& screen = engine.Service<Screen>();
    const QualitySettings& quality = engine.Service<QualitySettings>();
    // The values themselves are not used; reading them is the point. The enums are cast to int
    // because a braced list deduced with auto needs elements of one type.
    [[maybe_unused]] const auto read = {
        int(app.platform()), int(app.internetReachability()), app.systemMemorySize(), screen.width(),
        screen.height(),     quality.GetQualityLevel(),       quality.antiAliasing()};

    // Clips and sounds are optional data: a game without them still plays.
    std::error_code ec;
    // The overload with an error code does not throw; a missing or unreadable folder gives false
    // and is passed over without a warning.
    if (std::filesystem::is_directory(dataDir_ + "/animations", ec))
        warn(engine.Service<AnimationLibrary>().LoadDirectory(dataDir_ + "/animations"));
    if (std::filesystem::is_directory(dataDir_ + "/audio", ec))
        warn(engine.Service<Audio>().LoadDirectory(dataDir_ + "/audio"));
    engine.Service<ModelLibrary>().SetDirectory(dataDir_);
    // A failure is logged as an error but not returned, so the caller carries on with the engine
    // either way.
    if (const Expected<> scenes = LoadBuildList(engine, dataDir_); !scenes) engine.log().Error(scenes.error());
}

// With no user directory only Play writes a log file. A default profile at save/profile.json then
// gives save/logs/furrow.log.
std::string AppSetup::LogFilePath() const {
    if (!user_.empty()) return user_.logFile();
    if (line_.command != AppCommand::Play) return {};
    const std::string profile = DefaultProfilePath();
    return profile.empty() ? std::string()
                           : (std::filesystem::path(profile).parent_path() / "logs" / "furrow.log").string();
}

// Play and NewLevel share the same fallback folder, so a level made by one is found by the other.
// Other commands get an empty path unless an option or a user directory names a folder.
std::string AppSetup::LevelsFolder() const {
    if (!line_.levelsDir.empty()) return line_.levelsDir;
    if (!user_.empty()) return user_.levels();
    if (line_.command != AppCommand::Play && line_.command != AppCommand::NewLevel) return {};
    const std::string profile = DefaultProfilePath();
    return profile.empty() ? std::string() : (std::filesystem::path(profile).parent_path() / "levels").string();
}

// Unlike the log file, the fallback here does not depend on the command.
std::string AppSetup::ScreenshotFolder() const {
    if (!user_.empty()) return user_.screenshots();
    const std::string profile = DefaultProfilePath();
    return profile.empty() ? std::string() : (std::filesystem::path(profile).parent_path() / "screenshots").string();
}

std::string AppSetup::WindowSettingsFile() const {
    if (!user_.empty()) return user_.windowSettings();
    const std::string profile = DefaultProfilePath();
    return profile.empty() ? std::string()
                           : (std::filesystem::path(profile).parent_path() / "window-settings.json").string();
}

// No default profile is looked up here: an empty result says that neither an option nor a user
// directory named one.
std::string AppSetup::PlayProfile() const {
    if (!line_.profile.empty()) return line_.profile;
    return user_.empty() ? std::string() : user_.profile();
}

// A demo with no named profile runs on kMemoryProfile, so it does not fall back to the player's
// own.
std::string AppSetup::DemoProfile() const {
    const std::string profile = PlayProfile();
    return profile.empty() ? std::string(kMemoryProfile) : profile;
}

}  // namespace furrow
