#pragma once

#include "autopilot/LevelRun.h"

#include <string>

namespace furrow {

class AppSetup;
class Engine;
struct CommandLine;

// The commands of `furrow`; each returns the process exit code.
int PlayCommand(const CommandLine& line, const AppSetup& setup);
int RunCommand(const CommandLine& line, const AppSetup& setup);
int ScenesCommand(const AppSetup& setup);
int CheckScenesCommand(const CommandLine& line, const AppSetup& setup);
int NewLevelCommand(const CommandLine& line, const AppSetup& setup);
// Crawls every screen in a window and writes its contact sheet; exit 1 on an unknown fault.
int CrawlCommand(const CommandLine& line, const AppSetup& setup);
// The autopilot plays levels headless: progress, summaries, exit 1 when one is lost.
int DemoCommand(const CommandLine& line, const AppSetup& setup);
int RoadDemoCommand(const CommandLine& line, const AppSetup& setup);
// Plays a recording back headless and checks how it ends.
int ReplayCommand(const CommandLine& line, const AppSetup& setup);

// An engine for the autopilot: prepared, quiet below warnings unless asked,
// on `profile` (a file, or kMemoryProfile).
Engine& PrepareDemoEngine(Engine& engine, const CommandLine& line, const AppSetup& setup, const std::string& profile);
// One level of a demo as the command line asks for it, stopped by a stop signal.
LevelPlan DemoPlan(int level, const CommandLine& line);

}  // namespace furrow
