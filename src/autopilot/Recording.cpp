/*
 * Turns a Recording into JSON and back, saves and loads it, copies a profile out of and into the
 * preferences, and compares two runs. Loading goes from the file's text through the JSON parser to
 * Read, which stops at the first field it refuses and says why; Load puts the path in front of
 * that reason. ProfileValues, CheckProfile and WriteProfileValues depend on the same form, one
 * entry named after the value's type. LastLogLines supplies the closing log lines that
 * FirstDifference compares along with the frames and the end profile.
 */
#include "autopilot/Recording.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/settings/DataFiles.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

#include <cmath>
#include <limits>

namespace furrow {

namespace {

using Json = nlohmann::json;

// ToJson indexes this by Recording::End, so the order must follow the enum; Read takes the second
// name as WithTheLevel.
constexpr const char* kEndNames[] = {"frames", "level"};

// An absent field gives a reference to one shared null, which outlives the call. Callers therefore
// test is_null, and a field stored as null counts as missing too.
const Json& Field(const Json& json, const char* name) {
    static const Json missing;
    const auto at = json.find(name);
    return at == json.end() ? missing : *at;
}

// The value of `name` as a whole number from min to max; a decimal, a string
// or a number out of range is refused, never cut to fit.
Expected<std::int64_t> WholeNumber(const Json& json, const char* name, std::int64_t min, std::int64_t max) {
    const Json& value = Field(json, name);
    if (const std::optional<std::int64_t> number = WholeNumberIn(value, min, max)) return *number;
    return Fail(std::string(name) + " is " + (value.is_null() ? "missing" : JsonExcerpt(value)) +
                ", not a whole number from " + std::to_string(min) + " to " + std::to_string(max));
}

// A profile as ProfileValues writes it: every key holds one int, float or string.
Expected<> CheckProfile(const Json& profile, const char* name) {
    if (!profile.is_object()) return Fail(std::string(name) + " is not an object of profile keys");
    for (const auto& [key, value] : profile.items()) {
        // Exactly one entry is allowed, so {"int": 5, "float": 5} is refused. The float is tested
        // as a double against the largest float: 1e39 fails here, before WriteProfileValues could
        // narrow it.
        const bool one = value.is_object() && value.size() == 1;
        const bool ok = one && ((value.contains("int") && WholeNumber(value, "int", std::numeric_limits<int>::min(),
                                                                      std::numeric_limits<int>::max())) ||
                                (value.contains("float") && value["float"].is_number() &&
                                 std::abs(value["float"].get<double>()) <= std::numeric_limits<float>::max()) ||
                                (value.contains("string") && value["string"].is_string()));
        if (!ok)
            return Fail(std::string(name) + "." + Escaped(key) + " is " + JsonExcerpt(value) +
                        ", not {\"int\": whole number}, {\"float\": number} or {\"string\": text}");
    }
    return {};
}

Expected<Recording> Read(const Json& json) {
    if (!json.is_object()) return Fail("a recording is a JSON object");
    Recording r;
    // The version is judged before the other fields, so that a newer file is refused for its
    // version and not for some field it changed. A recording without one counts as version 1.
    const Expected<std::int64_t> version = Field(json, "version").is_null()
                                               ? Expected<std::int64_t>(1)
                                               : WholeNumber(json, "version", 1, std::numeric_limits<int>::max());
    if (!version) return version.failure();
    if (*version > Recording::kFormatVersion)
        return Fail("it is format version " + std::to_string(*version) + "; this furrow reads up to version " +
                    std::to_string(Recording::kFormatVersion) + " (a newer furrow wrote it)");
    const Json& seed = Field(json, "seed");
    // The seed uses the full unsigned 64-bit range, which WholeNumber's signed result cannot hold,
    // so it has a check of its own. A signed value is accepted as long as it is not negative.
    if (!seed.is_number_unsigned() && !(seed.is_number_integer() && seed.get<std::int64_t>() >= 0))
        return Fail("seed is " + (seed.is_null() ? std::string("missing") : JsonExcerpt(seed)) +
                    ", not a whole number from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max()));
    r.seed = seed.get<std::uint64_t>();
    const Expected<std::int64_t> level = WholeNumber(json, "level", 1, std::numeric_limits<int>::max());
    if (!level) return level.failure();
    r.level = int(*level);
    const Expected<std::int64_t> frames = WholeNumber(json, "frames", 0, std::numeric_limits<int>::max());
    if (!frames) return frames.failure();
    r.frames = int(*frames);
    if (!Field(json, "scene").is_string()) return Fail("scene is missing or not a text");
    r.scene = Field(json, "scene").get<std::string>();
    // An absent end is allowed and leaves the default of Recording in place.
    if (const Json& end = Field(json, "end"); end == kEndNames[1]) r.end = Recording::End::WithTheLevel;
    else if (!end.is_null() && end != kEndNames[0])
        return Fail("end is " + JsonExcerpt(end) + ", not \"frames\" or \"level\"");
    // A missing profile arrives as null, which is not an object, so both profiles are required.
    for (const char* profile : {"startProfile", "endProfile"})
        if (const Expected<> checked = CheckProfile(Field(json, profile), profile); !checked) return checked.failure();
    r.startProfile = Field(json, "startProfile");
    r.endProfile = Field(json, "endProfile");
    const Json& log = Field(json, "endLog");
    if (!log.is_array()) return Fail("endLog is not a list of lines");
    for (const Json& line : log) {
        if (!line.is_string()) return Fail("endLog holds " + JsonExcerpt(line) + ", not a line of text");
        r.endLog.push_back(line.get<std::string>());
    }
    const Json& inputs = Field(json, "inputs");
    if (!inputs.is_array()) return Fail("inputs is not a list of inputs");
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string where = "inputs[" + std::to_string(i) + "]";
        InputEvent input;
        if (!InputEvent::FromJson(inputs[i], input))
            return Fail(where + " is " + JsonExcerpt(inputs[i]) + ", not [frame, kind, name, down]");
        // Equal frames are fine, since one frame can take several inputs: 7, 7, 9 passes, while 7,
        // 9, 8 is refused at inputs[2].
        if (!r.inputs.empty() && input.frame < r.inputs.back().frame)
            return Fail(where + " is at frame " + std::to_string(input.frame) + ", before the input ahead of it");
        r.inputs.push_back(std::move(input));
    }
    return r;
}

}  // namespace

Json Recording::ToJson() const {
    Json list = Json::array();
    for (const InputEvent& input : inputs) list.push_back(input.ToJson());
    return {{"version", kFormatVersion},    {"seed", seed},    {"level", level},   {"scene", scene},
            {"startProfile", startProfile}, {"inputs", list},  {"frames", frames}, {"end", kEndNames[int(end)]},
            {"endProfile", endProfile},     {"endLog", endLog}};
}

Expected<Recording> Recording::FromJson(const Json& json) {
    // A fault of the reader itself must not take the game down.
    try {
        return Read(json);
    } catch (const Json::exception& e) {
        return Fail(std::string("it cannot be read: ") + e.what());
    }
}

Expected<> Recording::Save(const std::string& path) const {
    // One input a line, so that a re-recorded run reads as a diff.
    Json head = ToJson();
    // The inputs leave the head because they are written by hand at the end of the text, in their
    // own layout.
    head.erase("inputs");
    // With the replace handler, bytes that are not valid UTF-8, from a log line for instance,
    // become replacement characters; the default handler would throw and nothing would be saved.
    std::string text = head.dump(1, ' ', false, Json::error_handler_t::replace);
    // The last brace closes the outer object. Cutting it off lets the inputs follow as one more
    // member, and the closing text below puts it back.
    text.erase(text.rfind('}'));
    text += ",\n \"inputs\": [";
    for (std::size_t i = 0; i < inputs.size(); ++i)
        text += (i ? ",\n  " : "\n  ") + inputs[i].ToJson().dump(-1, ' ', false, Json::error_handler_t::replace);
    text += "\n ]\n}\n";
    if (const Expected<> saved = WriteFileAtomically(path, text); !saved) return Fail("the recording " + saved.error());
    return {};
}

Expected<Recording> Recording::Load(const std::string& path) {
    const auto refused = [&path](const std::string& why) { return Fail("the recording " + Quoted(path) + " " + why); };
    const Expected<std::string> text = ReadTextFile(path);
    if (!text) return refused(text.error());
    const Expected<Json> json = ParseJsonObject(*text);
    if (!json) return refused("is not a recording: " + json.error());
    Expected<Recording> read = FromJson(*json);
    if (!read) return refused("is refused: " + read.error());
    return read;
}

nlohmann::json ProfileValues(const PreferenceStore& prefs) {
    nlohmann::json values = nlohmann::json::object();
    for (const std::string& key : prefs.Keys()) {
        // A key whose kind is not known is written as a string.
        switch (prefs.KindOf(key).value_or(PrefKind::String)) {
        // The kind is kept beside the value because a bare 2 in JSON could be an int or a float,
        // and WriteProfileValues needs to know which setter to call.
        case PrefKind::Int: values[key] = {{"int", prefs.GetInt(key)}}; break;
        case PrefKind::Float: values[key] = {{"float", prefs.GetFloat(key)}}; break;
        case PrefKind::String: values[key] = {{"string", prefs.GetString(key)}}; break;
        }
    }
    return values;
}

// Sets the keys found in the values and leaves others in the store alone, so an exact copy needs
// an empty store to begin with. An entry of no known form is skipped without a word, and the range
// of an int is not checked here but in CheckProfile.
void WriteProfileValues(PreferenceStore& prefs, const nlohmann::json& values) {
    for (const auto& [key, value] : values.items()) {
        if (value.contains("int") && value["int"].is_number_integer()) prefs.SetInt(key, value["int"].get<int>());
        else if (value.contains("float") && value["float"].is_number())
            prefs.SetFloat(key, value["float"].get<float>());
        else if (value.contains("string") && value["string"].is_string()) prefs.SetString(key, value["string"]);
    }
}

namespace {
// Indexed by a log line's level, so the order must follow that enum.
constexpr const char* kLevelNames[] = {"info", "warning", "error", "off"};

// The window front end's own lines (a screenshot saved, fullscreen, no audio
// device) are not the game's: a replay has no window to write them.
bool FromTheWindow(const LogLine& line) {
    // Lines are told apart by prefix alone. A front end line with another prefix would enter
    // endLog, and a replay would then differ from its recording.
    return line.text.starts_with("Window: ") || line.text.starts_with("Sound: ");
}

}  // namespace

std::vector<std::string> LastLogLines(const Log& log, std::size_t count, std::size_t since) {
    const auto& lines = log.captured();
    const std::size_t first = log.written() - lines.size();  // the number of the oldest line kept
    std::vector<std::string> last;
    // Walks back from the newest line and inserts at the front, which keeps the oldest first. With
    // 1000 lines written and 200 kept, the first kept is number 800; a since of 900 stops the walk
    // after index 100. Lines from the window do not use up the count.
    for (std::size_t i = lines.size(); i-- > 0 && first + i >= since && last.size() < count;)
        if (!FromTheWindow(lines[i]))
            last.insert(last.begin(), std::string(kLevelNames[std::size_t(lines[i].level)]) + ": " + lines[i].text);
    return last;
}

// Gives the first mismatch in words, or an empty string when the runs agree. The frames come
// first, then the profile, then the log; start profile and inputs are not compared.
std::string FirstDifference(const Recording& recorded, const Recording& replayed) {
    if (recorded.frames != replayed.frames)
        return "the run took " + std::to_string(replayed.frames) + " frames, the recording " +
               std::to_string(recorded.frames);
    for (const auto& [key, value] : recorded.endProfile.items()) {
        if (!replayed.endProfile.contains(key))
            return "profile key " + Quoted(key) + " is missing; recorded " + JsonExcerpt(value);
        if (replayed.endProfile[key] != value)
            return "profile key " + Quoted(key) + " is " + JsonExcerpt(replayed.endProfile[key]) + ", recorded " +
                   JsonExcerpt(value);
    }
    // The loop above visits only recorded keys, so keys that only the replay has are found here.
    for (const auto& [key, value] : replayed.endProfile.items())
        if (!recorded.endProfile.contains(key)) return "profile key " + Quoted(key) + " is new: " + JsonExcerpt(value);
    const std::size_t lines = std::max(recorded.endLog.size(), replayed.endLog.size());
    for (std::size_t i = 0; i < lines; ++i) {
        const std::string was = i < recorded.endLog.size() ? recorded.endLog[i] : "(no line)";
        const std::string is = i < replayed.endLog.size() ? replayed.endLog[i] : "(no line)";
        if (was != is)
            return "final log line " + std::to_string(i + 1) + " is " + Quoted(is) + ", recorded " + Quoted(was);
    }
    return {};
}

}  // namespace furrow
