#pragma once

namespace furrow {

class AppSetup;
struct CommandLine;

// The commands of `furrow`; each returns the process exit code.
int PlayCommand(const CommandLine& line, const AppSetup& setup);
int RunCommand(const CommandLine& line, const AppSetup& setup);
int ScenesCommand(const AppSetup& setup);
int CheckScenesCommand(const AppSetup& setup);

} // namespace furrow
