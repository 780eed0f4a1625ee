#pragma once

#include "platform/text/ExpectedFwd.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

class Engine;
class Log;

// Identifiers and links the game leaves to the implementer (ad unit ids, SDK
// keys, store and policy links, allowed URLs) and the platform overrides, read
// from data/settings/*.json. Keys are dotted paths into the merged documents:
// "links.rateUs" is {"links": {"rateUs": ...}}. A setting that is missing falls
// back to the default the caller passes; one that is unusable too, with one
// warning naming the key, the value and the default that stands.
class Settings {
public:
    static constexpr const char* kDefaultDirectory = "data/settings";

    explicit Settings(Engine& engine);

    // Reads every *.json file of the directory in name order; a later file adds
    // to and overrides what earlier ones set. Fails with a line for each file
    // (or the directory) that could not be used; the rest is kept.
    Expected<void, Faults> LoadDirectory(const std::string& directory);
    Expected<> LoadFile(const std::string& path);
    // `source` names the text in messages (normally its file).
    Expected<> LoadText(std::string_view text, const std::string& source);

    // A command-line override. The value is read as a number, true/false or a
    // JSON list or object when it is one, otherwise kept as text.
    void Set(const std::string& key, std::string_view value);
    void Set(const std::string& key, const char* value) { Set(key, std::string_view(value)); }
    void Set(const std::string& key, nlohmann::json value);

    bool Has(const std::string& key) const { return Find(key) != nullptr; }
    // Numbers and flags read as their text.
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    // A value outside [min, max] is ignored like one of the wrong kind.
    int GetInt(const std::string& key, int fallback, int min = std::numeric_limits<int>::min(),
               int max = std::numeric_limits<int>::max()) const;
    float GetFloat(const std::string& key, float fallback) const;
    bool GetBool(const std::string& key, bool fallback) const;
    // A list of texts; a single text reads as a list of one.
    std::vector<std::string> GetStringList(const std::string& key) const;
    // Nothing when the key is not set.
    const nlohmann::json* Find(const std::string& key) const;
    // Counts every load and Set: a value read every frame can be kept while it stays.
    std::uint64_t changes() const { return changes_; }

    // "Settings: KEY is VALUE, not WANTED; ignored, STANDING stands", once per
    // key until the settings change: for values a service cannot use.
    void ReportIgnored(const std::string& key, const nlohmann::json& value, const std::string& wanted,
                       const std::string& standing) const;

private:
    Log& log_;
    nlohmann::json root_ = nlohmann::json::object();
    mutable std::set<std::string> reported_;
    std::uint64_t changes_ = 0;
};

}  // namespace furrow
