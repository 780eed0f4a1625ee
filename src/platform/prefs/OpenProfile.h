#pragma once

#include "platform/prefs/MessageSink.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/ProfileRepair.h"

#include <memory>
#include <string>

namespace furrow {

// Opens the game's profile; never fails, so the game always starts.
// pathOrMemory: a file path, empty for the default location, or ":memory:".
// A file that is not a readable profile is moved aside (never overwritten) and
// a fresh profile starts in its place, with every value of it that still reads
// (see RepairProfile; onRepairStep is told each step of that repair).
// A profile this run cannot write (read-only file or folder) or that another
// running game holds is shown read-only: its values, with this run's changes
// kept in memory only. One that cannot be created gives a temporary in-memory
// profile. Each of these is told to sink in one line.
std::unique_ptr<PreferenceStore> OpenProfile(const std::string& pathOrMemory, MessageSink sink,
                                             const RepairStepHook& onRepairStep = {});

}  // namespace furrow
