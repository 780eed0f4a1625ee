#pragma once

#include "platform/engine/core/Log.h"
#include "platform/text/ExpectedFwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace furrow {

enum class AppCommand { Help, Version, Run, Play, Demo, Replay, Scenes, CheckScenes, BenchField, Crawl, NewLevel };

// What the user asked `furrow` for.
struct CommandLine {
    AppCommand command = AppCommand::Help;
    std::vector<std::string> scripts;           // run
    std::string replayFile;                     // replay
    std::optional<std::pair<int, int>> levels;  // demo (and play without a display): first and last level
    int rounds = 1;                             // demo
    std::string scene;                          // demo: a named scene played as the first level
    std::string record;                         // demo, play: where the run's inputs are written
    std::vector<std::string> benchArgs;         // bench field: the words after "field", for the benchmark to read
    bool headless = false;                      // play
    bool window = false;                        // run: the scripts drive the window front end
    bool openSettings = false;                  // play in a window: start on the settings screen
    std::optional<int> frames;                  // play
    std::optional<double> seconds;              // play
    std::optional<double> after;                // play: game seconds at which the screenshot is taken
    std::string screenshot;  // play in a window: the picture of its last frame (or --after's), as PNG
    std::string profile;     // empty: the default (play) or in memory (run)
    std::string userDir;
    std::uint64_t seed = 1;
    std::optional<std::string> platform;
    std::optional<std::string> network;
    std::optional<int> memoryMB;
    std::optional<LogLevel> logLevel;
    std::optional<int> level;        // play, run: start in this farm level
    std::optional<int> vehicle;      // with --level: the vehicle ("CurrentCarNo")
    std::string plot;                // with --bench-frames: an SVG picture of every frame's time
    std::optional<int> benchFrames;  // play in a window: render this many frames as fast as it can, and time them
    std::optional<int> maxFrames;    // replay: the most frames it runs (a recording asking for more is refused)
    // demo --scene Gameplay: the free drive's choices ("Mode", "Environment", "DayTime", "Traffic"), 0-2
    std::optional<int> mode, environment, dayTime, traffic;
    std::string out;          // crawl: the folder of the contact sheet
    std::string knownFaults;  // crawl: the faults known, each with the issue that owns it
    std::string levelsDir;    // check-scenes, run, new-level: the player's levels folder (--levels DIR)
    std::string newLevel;     // new-level: the level's name
    std::string task;         // new-level: its task
};

// The words after the program name. Flags may come before or after the
// command, as `--flag VALUE` or `--flag=VALUE`. Fails with why the words
// cannot be used; the process then exits 2.
Expected<CommandLine> ParseCommandLine(const std::vector<std::string>& args);

// The text of `furrow --help`.
std::string UsageText();

}  // namespace furrow
