#pragma once

#include "platform/text/ExpectedFwd.h"

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

// Every file the game reads or writes whole goes through here: scenes,
// prefabs, settings, the build list, recordings, scenario scripts, the
// window's settings. Every failure comes back as one plain line that never
// holds a file's contents whole.

// The *.json files of a directory in name order; nothing when it is no directory.
std::optional<std::vector<std::string>> JsonFilesIn(const std::string& directory);
// Hands each of them, read, to `load` (its text and path) and gathers every
// fault: "<what>: <file>: <reason>" for a file that cannot be read, and one
// "<what>: <directory>: no such directory; no clips loaded" without one.
Expected<void, Faults> LoadJsonFiles(
    const std::string& directory, std::string_view what,
    const std::function<Expected<void, Faults>(std::string_view text, const std::string& file)>& load);

// No file the game reads is anywhere near this; a bigger one is refused
// rather than read into memory.
inline constexpr std::uintmax_t kMaxReadFileBytes = 16u << 20;
// The whole of a regular file of at most kMaxReadFileBytes. A folder, a FIFO
// or a device is refused without waiting on it. Fails with the reason only
// ("is a folder, not a file"): the caller names the file.
Expected<std::string> ReadTextFile(const std::string& path);
// A document nested no deeper than kMaxJsonNesting; a syntax error reads
// "malformed JSON: parse error at line 2, column 12: ...".
Expected<nlohmann::json> ParseJson(std::string_view text);
// The same, and its top level is an object.
Expected<nlohmann::json> ParseJsonObject(std::string_view text);
// ReadTextFile, then ParseJsonObject; the reason only, as both.
Expected<nlohmann::json> ReadJsonFile(const std::string& path);

// Replaces `path` with `text` so that a crash, a kill or a full disk leaves
// the old file or the new one, never a part of either: a temporary file in
// the same folder is written, flushed, checked, synced and renamed over it.
// Fails with the path and the reason ("\"/x/a.json\" cannot be written: No
// space left on device; the old file is kept"), the temporary file removed.
Expected<> WriteFileAtomically(const std::string& path, std::string_view text);

// The value when it is a whole number from `min` to `max`: a fraction, a
// text or a number past either end (an unsigned one past int64 too) is not.
std::optional<std::int64_t> WholeNumberIn(const nlohmann::json& value, std::int64_t min, std::int64_t max);

// A JSON value as a message shows it: compact, cut after a few dozen
// characters, never throwing on text that is not UTF-8.
std::string JsonExcerpt(const nlohmann::json& value);

// Deeper documents are refused before anything walks them recursively.
inline constexpr std::size_t kMaxJsonNesting = 256;
// Fails with "JSON path: nested too deeply (more than 256 levels)" when an
// array or object of `text` sits deeper than kMaxJsonNesting; works when none
// does or when the text is malformed (the parse names that fault). Never recurses.
Expected<> CheckNesting(std::string_view text);

}  // namespace furrow
