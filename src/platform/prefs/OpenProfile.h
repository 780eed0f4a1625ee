#pragma once

#include <memory>
#include <string>

#include "platform/prefs/MessageSink.h"
#include "platform/prefs/PreferenceStore.h"

namespace furrow {

// Opens the game's profile; never fails, so the game always starts.
// pathOrMemory: a file path, empty for the default location, or ":memory:".
// A file that is not a readable profile is moved aside (never overwritten) and
// a fresh profile starts in its place. A profile held by another running game,
// or one that cannot be created, gives a temporary in-memory profile for this
// run. Each of these is told to sink in one line.
std::unique_ptr<PreferenceStore> OpenProfile(const std::string& pathOrMemory, MessageSink sink);

}  // namespace furrow
