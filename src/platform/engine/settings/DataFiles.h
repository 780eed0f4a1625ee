#pragma once

#include "platform/text/Expected.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

// Reading the JSON data files of data/ (settings, animations, sounds). Every
// failure comes back as a one-line reason for the caller's message.

// The *.json files of a directory in name order; nothing when it is no directory.
std::optional<std::vector<std::string>> JsonFilesIn(const std::string& directory);
Expected<std::string> ReadTextFile(const std::string& path);
// A document whose top level is an object, nested no deeper than kMaxJsonNesting.
Expected<nlohmann::json> ParseJsonObject(std::string_view text);

// Deeper documents are refused before anything walks them recursively.
inline constexpr std::size_t kMaxJsonNesting = 256;
// "JSON path: nested too deeply (more than 256 levels)" when an array or object
// of `text` sits deeper than kMaxJsonNesting; nothing when none does or when
// the text is malformed (the parse names that fault). Never recurses.
std::optional<std::string> FindTooDeepNesting(std::string_view text);

}  // namespace furrow
