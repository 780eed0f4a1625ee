#pragma once

#include <string>

namespace furrow {

// Ctrl-C and SIGTERM end a run at the next frame, through the same clean exit
// as its normal end (the profile saved, exit status 0). A second one while
// that is under way ends the process at once. Every command that runs frames
// catches them and asks StopRequested before each frame.
void CatchStopSignals();
bool StopRequested();
// "Ctrl-C" or "SIGTERM": what asked for the stop; empty when nothing did.
std::string StopSignalName();

}  // namespace furrow
