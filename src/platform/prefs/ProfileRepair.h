#pragma once

#include "platform/prefs/MessageSink.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/text/ExpectedFwd.h"

#include <functional>
#include <optional>
#include <string>

namespace furrow {

// A damaged profile is repaired in these steps. The rescue (the values that
// still read, in a fresh profile) is written beside the damaged file under a
// temporary name, synced, and only then named as ready; the damaged file is
// moved aside and the rescue renamed into its place last. So whenever the game
// stops, the next start finds either the damaged original (and repeats the
// repair) or a ready rescue (and finishes it).
enum class RepairStep { RescueWritten, RescueReady, CompanionsAside, OriginalAside, InPlace };
// Told after each step is on disk; lets a test stop the game between two.
using RepairStepHook = std::function<void(RepairStep)>;

// Before the profile at path is opened: finishes a repair an earlier run left
// with its rescue ready, and drops a rescue left half written (that repair is
// repeated, as the damaged file is still in place). Fails with why the
// profile cannot be used.
Expected<> ResumeRepair(const std::string& path, const MessageSink& sink, bool& repeating);

// Repairs the damaged profile at path (reason says what is wrong with it) and
// tells sink what it kept and lost and where the original went. Fails with
// why it could not, with the original left where it is.
Expected<> RepairProfile(const std::string& path, const std::string& reason,
                         const SqlitePreferenceStore::Salvage& salvage, bool repeating, const MessageSink& sink,
                         const RepairStepHook& onStep);

}  // namespace furrow
