/*
 * Holds one JSON tree in root_ that loads and overrides write and the typed getters read. A load
 * goes from LoadDirectory through LoadFile to LoadText, which merges the parsed document into the
 * tree, while Set writes one dotted key. The getters look a key up with Find, convert what is
 * there, and otherwise return the caller's default, warning through ReportIgnored when a value
 * exists but does not fit. What is applied last wins, so overrides must be set after the files are
 * loaded.
 */
#include "platform/engine/settings/Settings.h"

#include "platform/engine/Engine.h"
#include "platform/engine/settings/DataFiles.h"
#include "platform/text/Expected.h"
#include "platform/text/NumberParser.h"
#include "platform/text/Quoted.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <sstream>

namespace furrow {

namespace {

// "links.rateUs" gives "links" and "rateUs". An empty key gives one empty part, so the result is
// never empty and Set never replaces root_ itself.
std::vector<std::string> SplitKey(const std::string& key) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= key.size()) {
        const std::size_t dot = std::min(key.find('.', start), key.size());
        parts.push_back(key.substr(start, dot - start));
        start = dot + 1;
    }
    return parts;
}

// Objects merge key by key; anything else is replaced. Documents are at most
// kMaxJsonNesting deep, which bounds the recursion.
void Merge(nlohmann::json& into, const nlohmann::json& from) {
    for (const auto& [key, value] : from.items()) {
        auto existing = into.find(key);
        // Two objects keep what either holds: {"a":{"x":1}} and {"a":{"y":2}} give both x and y. A
        // list is replaced whole, and a null overwrites too, after which Find treats the key as
        // not set.
        if (value.is_object() && existing != into.end() && existing->is_object()) Merge(*existing, value);
        else into[key] = value;
    }
}

}  // namespace

Settings::Settings(Engine& engine) : log_(engine.log()) {}

Expected<void, Faults> Settings::LoadDirectory(const std::string& directory) {
    const std::optional<std::vector<std::string>> files = JsonFilesIn(directory);
    if (!files) return Faults{"Settings: " + directory + ": no such directory; using the defaults"};
    Faults faults;
    // A file that fails is skipped while the others still merge, so settings may have changed even
    // when faults come back.
    for (const std::string& file : *files)
        if (const Expected<> read = LoadFile(file); !read) faults.push_back(read.error());
    if (!faults.empty()) return faults;
    return {};
}

Expected<> Settings::LoadFile(const std::string& path) {
    const Expected<std::string> text = ReadTextFile(path);
    if (!text) return Fail("Settings: " + path + ": " + text.error() + "; using the defaults");
    return LoadText(*text, path);
}

Expected<> Settings::LoadText(std::string_view text, const std::string& source) {
    const Expected<nlohmann::json> document = ParseJsonObject(text);
    if (!document) return Fail("Settings: " + source + ": " + document.error() + "; using the defaults for this file");
    // Nothing is touched until the whole text has parsed, so a bad file leaves the tree, the
    // reported keys and the change count as they were.
    Merge(root_, *document);
    reported_.clear();
    ++changes_;
    return {};
}

void Settings::Set(const std::string& key, std::string_view value) {
    // Only scalars, lists and objects count as JSON here; `"quoted"` stays text with its quotes.
    nlohmann::json parsed = !CheckNesting(value) ? nlohmann::json()
                                                 : nlohmann::json::parse(value.begin(), value.end(), nullptr,
                                                                         /*allow_exceptions=*/false);
    // Text that is no JSON, a JSON string and null all stay as typed, so null becomes the text
    // "null" rather than unsetting the key. Text nested too deeply arrives here as a null value
    // and is kept as text as well.
    if (parsed.is_discarded() || parsed.is_string() || parsed.is_null()) parsed = std::string(value);
    Set(key, std::move(parsed));
}

void Settings::Set(const std::string& key, nlohmann::json value) {
    reported_.clear();  // a value that changed deserves its own word
    ++changes_;
    nlohmann::json* node = &root_;
    for (const std::string& part : SplitKey(key)) {
        // A scalar or list in the way gives way to an object: setting "a.b" while "a" is 5 drops
        // the 5.
        if (!node->is_object()) *node = nlohmann::json::object();
        node = &(*node)[part];
    }
    *node = std::move(value);
}

// The pointer leads into root_, so use it before the next load or Set, which may replace the node
// behind it. A path running through a scalar or list counts as not set.
const nlohmann::json* Settings::Find(const std::string& key) const {
    const nlohmann::json* node = &root_;
    for (const std::string& part : SplitKey(key)) {
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node->is_null() ? nullptr : node;
}

void Settings::ReportIgnored(const std::string& key, const nlohmann::json& value, const std::string& wanted,
                             const std::string& standing) const {
    // Once per key: a value read every frame would flood the log.
    if (!reported_.insert(key).second) return;
    log_.Warning("Settings: " + key + " is " + JsonExcerpt(value) + ", not " + wanted + "; ignored, " + standing +
                 " stands");
}

namespace {
std::string DefaultOf(const std::string& fallback) {
    return fallback.empty() ? "no value" : "the default " + Quoted(fallback);
}
std::string DefaultOf(double fallback) {
    std::ostringstream text;
    text << fallback;
    return "the default " + text.str();
}
}  // namespace

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    if (value->is_string()) return value->get<std::string>();
    if (value->is_primitive()) return value->dump();
    ReportIgnored(key, *value, "a text", DefaultOf(fallback));
    return fallback;
}

int Settings::GetInt(const std::string& key, int fallback, int min, int max) const {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    std::optional<long long> whole;
    if (value->is_number_unsigned()) {
        const auto n = value->get<unsigned long long>();
        // A number past the signed range is pinned to its top, since a plain cast would turn
        // 18446744073709551615 into -1, which could pass the range check.
        whole = n > (unsigned long long)std::numeric_limits<long long>::max() ? std::numeric_limits<long long>::max()
                                                                              : (long long)n;
    } else if (value->is_number_integer()) {
        whole = value->get<long long>();
    } else if (value->is_string()) {
        if (const auto parsed = ParseNumber<std::int64_t>(value->get_ref<const std::string&>())) whole = *parsed;
    }
    if (whole && *whole >= min && *whole <= max) return int(*whole);
    // A whole number out of range hears the range; anything else what it should be.
    std::string wanted = "a whole number";
    const bool bounded = min != std::numeric_limits<int>::min() || max != std::numeric_limits<int>::max();
    // With bounds 1 and 10 the warning says "from 1 to 10"; with only a minimum of 1 it says "from
    // 1 up". Without bounds, 3000000000 still hears the int range, while 2.5 hears just "a whole
    // number".
    if ((whole && *whole > max) || max != std::numeric_limits<int>::max())
        wanted += " from " + std::to_string(min) + " to " + std::to_string(max);
    else if (bounded) wanted += " from " + std::to_string(min) + " up";
    ReportIgnored(key, *value, wanted, DefaultOf(double(fallback)));
    return fallback;
}

float Settings::GetFloat(const std::string& key, float fallback) const {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    if (value->is_number()) return value->get<float>();
    if (value->is_string())
        if (const std::optional<float> parsed = ParseNumber<float>(value->get_ref<const std::string&>()))
            return *parsed;
    ReportIgnored(key, *value, "a number", DefaultOf(double(fallback)));
    return fallback;
}

bool Settings::GetBool(const std::string& key, bool fallback) const {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    if (value->is_boolean()) return value->get<bool>();
    // Only the integers 0 and 1 count as flags; 2 and 1.0 are reported.
    if (value->is_number_integer() && (*value == 0 || *value == 1)) return *value == 1;
    if (*value == "true" || *value == "false") return *value == "true";
    ReportIgnored(key, *value, "true or false", std::string("the default ") + (fallback ? "true" : "false"));
    return fallback;
}

std::vector<std::string> Settings::GetStringList(const std::string& key) const {
    const nlohmann::json* value = Find(key);
    if (!value) return {};
    if (value->is_string()) return {value->get<std::string>()};
    std::vector<std::string> list;
    // One entry that is not a text rejects the whole list; an empty list passes and comes back
    // empty without a warning.
    if (value->is_array() && std::all_of(value->begin(), value->end(), [](const auto& v) { return v.is_string(); })) {
        for (const auto& item : *value) list.push_back(item.get<std::string>());
        return list;
    }
    ReportIgnored(key, *value, "a list of texts", "an empty list");
    return list;
}

}  // namespace furrow
