#include "autopilot/Recording.h"

#include "platform/engine/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/text/Quoted.h"

#include <fstream>

namespace furrow {

nlohmann::json Recording::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const InputEvent& input : inputs) list.push_back(input.ToJson());
    return {{"seed", seed}, {"level", level},      {"scene", scene},           {"startProfile", startProfile},
            {"inputs", list}, {"frames", frames}, {"endProfile", endProfile}, {"endLog", endLog}};
}

Expected<Recording> Recording::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return Fail("a recording is a JSON object");
    Recording r;
    try {
        r.seed = json.at("seed").get<std::uint64_t>();
        r.level = json.at("level").get<int>();
        r.scene = json.at("scene").get<std::string>();
        r.startProfile = json.at("startProfile");
        r.frames = json.at("frames").get<int>();
        r.endProfile = json.at("endProfile");
        r.endLog = json.at("endLog").get<std::vector<std::string>>();
        for (const nlohmann::json& item : json.at("inputs")) {
            InputEvent input;
            if (!InputEvent::FromJson(item, input)) return Fail("input " + item.dump() + " is not [frame, kind, name, down]");
            r.inputs.push_back(input);
        }
    } catch (const nlohmann::json::exception& e) {
        return Fail(std::string("a recording field is missing or of the wrong kind: ") + e.what());
    }
    if (!r.startProfile.is_object() || !r.endProfile.is_object()) return Fail("the profiles of a recording are objects");
    return r;
}

Expected<> Recording::Save(const std::string& path) const {
    // One input a line, so that a re-recorded run reads as a diff.
    nlohmann::json head = ToJson();
    head.erase("inputs");
    std::string text = head.dump(1);
    text.erase(text.rfind('}'));
    text += ",\n \"inputs\": [";
    for (std::size_t i = 0; i < inputs.size(); ++i) text += (i ? ",\n  " : "\n  ") + inputs[i].ToJson().dump();
    text += "\n ]\n}\n";
    std::ofstream out(path);
    out << text;
    if (!out) return Fail("cannot write the recording " + Quoted(path));
    return {};
}

Expected<Recording> Recording::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return Fail("cannot read the recording " + Quoted(path));
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) return Fail("the recording " + Quoted(path) + " is not JSON");
    Expected<Recording> read = FromJson(json);
    if (!read) return Fail(path + ": " + read.error());
    return read;
}

nlohmann::json ProfileValues(const PreferenceStore& prefs) {
    nlohmann::json values = nlohmann::json::object();
    for (const std::string& key : prefs.Keys()) {
        switch (prefs.KindOf(key).value_or(PrefKind::String)) {
        case PrefKind::Int: values[key] = {{"int", prefs.GetInt(key)}}; break;
        case PrefKind::Float: values[key] = {{"float", prefs.GetFloat(key)}}; break;
        case PrefKind::String: values[key] = {{"string", prefs.GetString(key)}}; break;
        }
    }
    return values;
}

void WriteProfileValues(PreferenceStore& prefs, const nlohmann::json& values) {
    for (const auto& [key, value] : values.items()) {
        if (value.contains("int") && value["int"].is_number_integer()) prefs.SetInt(key, value["int"].get<int>());
        else if (value.contains("float") && value["float"].is_number()) prefs.SetFloat(key, value["float"].get<float>());
        else if (value.contains("string") && value["string"].is_string()) prefs.SetString(key, value["string"]);
    }
}

namespace {
constexpr const char* kLevelNames[] = {"info", "warning", "error", "off"};

// The window front end's own lines (a screenshot saved, fullscreen, no audio
// device) are not the game's: a replay has no window to write them.
bool FromTheWindow(const LogLine& line) {
    return line.text.starts_with("Window: ") || line.text.starts_with("Sound: ");
}

} // namespace

std::vector<std::string> LastLogLines(const Log& log, std::size_t count, std::size_t since) {
    const auto& lines = log.captured();
    const std::size_t first = log.written() - lines.size();  // the number of the oldest line kept
    std::vector<std::string> last;
    for (std::size_t i = lines.size(); i-- > 0 && first + i >= since && last.size() < count;)
        if (!FromTheWindow(lines[i]))
            last.insert(last.begin(), std::string(kLevelNames[std::size_t(lines[i].level)]) + ": " + lines[i].text);
    return last;
}

std::string FirstDifference(const Recording& recorded, const Recording& replayed) {
    if (recorded.frames != replayed.frames)
        return "the run took " + std::to_string(replayed.frames) + " frames, the recording " +
               std::to_string(recorded.frames);
    for (const auto& [key, value] : recorded.endProfile.items()) {
        if (!replayed.endProfile.contains(key)) return "profile key " + Quoted(key) + " is missing; recorded " + value.dump();
        if (replayed.endProfile[key] != value)
            return "profile key " + Quoted(key) + " is " + replayed.endProfile[key].dump() + ", recorded " + value.dump();
    }
    for (const auto& [key, value] : replayed.endProfile.items())
        if (!recorded.endProfile.contains(key)) return "profile key " + Quoted(key) + " is new: " + value.dump();
    const std::size_t lines = std::max(recorded.endLog.size(), replayed.endLog.size());
    for (std::size_t i = 0; i < lines; ++i) {
        const std::string was = i < recorded.endLog.size() ? recorded.endLog[i] : "(no line)";
        const std::string is = i < replayed.endLog.size() ? replayed.endLog[i] : "(no line)";
        if (was != is) return "final log line " + std::to_string(i + 1) + " is " + Quoted(is) + ", recorded " + Quoted(was);
    }
    return {};
}

} // namespace furrow
