/*
 * Turns the window's JSON settings into a WindowSettings and back, and fits a window size to a
 * display. Load reads the file and hands its text to FromText, which starts from the defaults and
 * lets a SettingsReader overwrite one field per valid entry. Save goes the other way, writing what
 * ToText produces. Both directions must use the same names and the same forms of value, so a new
 * setting needs a line in FromText and one in ToText.
 */
#include "platform/render/WindowSettings.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/services/QualitySettings.h"
#include "platform/engine/settings/DataFiles.h"
#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace furrow {

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// The level is the position in kLevelNames, and the match is exact, including upper and lower
// case.
std::optional<int> QualityFromName(std::string_view name) {
    const auto& names = QualitySettings::kLevelNames;
    const auto at = std::find(names.begin(), names.end(), name);
    return at == names.end() ? std::nullopt : std::optional(int(at - names.begin()));
}

// Reads one setting after another; a bad one keeps its default and says so.
class SettingsReader {
public:
    SettingsReader(const Json& root, const std::string& source, Log& log) : root_(root), source_(source), log_(log) {}

    void WholeNumber(const char* name, int& field, int min, int max) {
        const Json* value = Find(name);
        if (!value) return;
        // The range is checked on the JSON value before it is narrowed to int, so a huge number is
        // rejected and cannot wrap into range. Both ends are allowed; 1280.0 is refused because
        // JSON holds it as a floating-point number.
        if (value->is_number_integer() && *value >= min && *value <= max) field = value->get<int>();
        else
            Reject(name, *value, "a whole number " + std::to_string(min) + "-" + std::to_string(max),
                   std::to_string(field));
    }

    void Flag(const char* name, bool& field) {
        const Json* value = Find(name);
        if (!value) return;
        if (value->is_boolean()) field = value->get<bool>();
        else Reject(name, *value, "true or false", field ? "true" : "false");
    }

    void Scale(const char* name, double& field, double min, double max) {
        const Json* value = Find(name);
        if (!value) return;
        // Takes whole numbers too, so a scale written as 1 is as good as 1.0.
        if (value->is_number() && *value >= min && *value <= max) field = value->get<double>();
        else Reject(name, *value, "a number " + Format(min) + "-" + Format(max), Format(field));
    }

    void Quality(const char* name, std::optional<int>& field) {
        const Json* value = Find(name);
        if (!value) return;
        // An empty field means automatic, which is why this name is tested before the level names.
        // A value that is neither leaves the field as it was, and FromText passes it in empty.
        if (value->is_string() && *value == WindowSettings::kAutomaticQuality) field.reset();
        else if (auto level = value->is_string() ? QualityFromName(value->get<std::string>()) : std::nullopt)
            field = level;
        else Reject(name, *value, "\"Automatic\" or a quality level such as \"Medium\"", "\"Automatic\"");
    }

    void Keys(const char* name, KeyBindings& keys) {
        const Json* value = Find(name);
        if (!value) return;
        if (!value->is_object()) {
            Reject(name, *value, "an object of actions and their keys", "the default keys");
            return;
        }
        // Each action stands alone: a bad list leaves that action's earlier keys in place while
        // the others are still set, and an action that is not listed keeps its own. An unknown
        // action name is passed over without a log line.
        for (const auto& [actionName, keyList] : value->items()) {
            const std::optional<PlayerAction> action = KeyBindings::ActionFromFileName(actionName);
            if (!action) continue;
            if (auto bound = KeyList(keyList)) keys.Set(*action, *bound);
            else
                Reject(name + std::string(".") + actionName, keyList, "a list of up to two key names",
                       "the default keys");
        }
    }

private:
    const Json* Find(const char* name) const {
        const auto at = root_.find(name);
        return at == root_.end() ? nullptr : &*at;
    }

    // One bad entry refuses the whole list. An empty string is a valid entry that leaves its slot
    // free, so ["", "Up"] fills only the second slot, and slots past the end of a short list stay
    // empty. The size check also keeps the index below within the slots.
    static std::optional<KeyBindings::Keys> KeyList(const Json& list) {
        if (!list.is_array() || list.size() > KeyBindings::kKeysPerAction) return std::nullopt;
        KeyBindings::Keys keys;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i].is_string()) return std::nullopt;
            keys[i] = list[i].get<std::string>();
            if (!keys[i].empty() && !KeyBindings::IsKeyName(keys[i])) return std::nullopt;
        }
        return keys;
    }

    // Stream output drops trailing zeros: 0.5 reads "0.5", where std::to_string would give
    // "0.500000".
    static std::string Format(double number) {
        std::ostringstream text;
        text << number;
        return text.str();
    }

    // Only logs; the callers leave the field alone. A uiScale of 3 ends in "not a number 0.5-2;
    // using 1".
    void Reject(const std::string& name, const Json& value, const std::string& wanted, const std::string& fallback) {
        log_.Warning("Window settings: " + source_ + ": " + Quoted(name) + " is " + JsonExcerpt(value) + ", not " +
                     wanted + "; using " + fallback);
    }

    // References, not copies: the parsed root, the source name and the log must outlive the
    // reader, as they do in FromText.
    const Json& root_;
    const std::string& source_;
    Log& log_;
};

}  // namespace

void WindowSettings::FitToDisplay(int& width, int& height, int usableWidth, int usableHeight) {
    // The title bar and borders around the window's drawing area. A window
    // that fits the area as it is (a bare display, without them) stays.
    constexpr int kFrameWidth = 16, kFrameHeight = 64;
    if (width <= usableWidth && height <= usableHeight) return;
    // An unknown area of 0 ends here with the size unchanged. The checks also keep the divisions
    // below away from zero and the shrink factor positive.
    if (usableWidth <= kFrameWidth || usableHeight <= kFrameHeight || width <= 0 || height <= 0) return;
    // The tighter side decides for both, which keeps the shape. 1280x720 on a usable 976x700 gives
    // 960/1280 = 0.75 and 636/720 = 0.88, so the window becomes 960x540.
    const double shrink =
        std::min({1.0, double(usableWidth - kFrameWidth) / width, double(usableHeight - kFrameHeight) / height});
    width = int(width * shrink);
    height = int(height * shrink);
}

WindowSettings WindowSettings::FromText(std::string_view text, const std::string& source, Log& log) {
    WindowSettings settings;
    const Expected<Json> root = ParseJsonObject(text);
    if (!root) {
        log.Warning("Window settings: " + source + ": " + root.error() + "; using the defaults");
        return settings;
    }
    // The reader works on fields that still hold their defaults, so the fallback named in a
    // warning is the default.
    SettingsReader read(*root, source, log);
    read.WholeNumber("width", settings.width, kMinWidth, kMaxWidth);
    read.WholeNumber("height", settings.height, kMinHeight, kMaxHeight);
    read.Flag("fullscreen", settings.fullscreen);
    read.WholeNumber("volume", settings.volumePercent, 0, 100);
    read.WholeNumber("musicVolume", settings.musicPercent, 0, 100);
    read.WholeNumber("effectsVolume", settings.effectsPercent, 0, 100);
    read.Quality("quality", settings.quality);
    read.Flag("ghost", settings.ghost);
    read.Scale("uiScale", settings.uiScale, kMinUiScale, kMaxUiScale);
    read.Keys("keys", settings.keys);
    return settings;
}

std::string WindowSettings::ToText() const {
    Json keyTable = Json::object();
    for (std::size_t i = 0; i < kPlayerActionCount; ++i) {
        const PlayerAction action = PlayerAction(i);
        // Up to the last key, so each stays in its slot.
        const KeyBindings::Keys& slots = keys.KeysOf(action);
        // Searching from the back finds the last filled slot, and base() is the position just
        // after it. {"W", ""} is written as ["W"], {"", "Up"} as ["", "Up"], and no keys at all as
        // an empty list.
        const auto end = std::find_if(slots.rbegin(), slots.rend(), [](const std::string& k) { return !k.empty(); });
        const Json bound = std::vector<std::string>(slots.begin(), end.base());
        keyTable[std::string(KeyBindings::FileName(action))] = bound;
    }
    // A quality that is set must be a valid index into kLevelNames, since it is not checked here.
    const Json root = {
        {"width", width},
        {"height", height},
        {"fullscreen", fullscreen},
        {"volume", volumePercent},
        {"musicVolume", musicPercent},
        {"effectsVolume", effectsPercent},
        {"quality", quality ? QualitySettings::kLevelNames[std::size_t(*quality)] : kAutomaticQuality},
        {"uiScale", uiScale},
        {"ghost", ghost},
        {"keys", keyTable},
    };
    return root.dump(2) + "\n";
}

WindowSettings WindowSettings::Load(const std::string& path, Log& log) {
    std::error_code error;
    // symlink_status does not follow a link, so a link to a missing file counts as present and
    // goes on to the read. A path with nothing there gives the defaults without a log line.
    if (!fs::exists(fs::symlink_status(path, error))) return {};
    const Expected<std::string> text = ReadTextFile(path);
    if (!text) {
        log.Warning("Window settings: " + Quoted(path) + " " + text.error() + "; using the defaults");
        return {};
    }
    return FromText(*text, Quoted(path), log);
}

Expected<> WindowSettings::Save(const std::string& path) const {
    const fs::path target(path);
    std::error_code error;
    // A failure here is not reported by itself; the write that follows decides whether saving
    // worked.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
    if (const Expected<> saved = WriteFileAtomically(path, ToText()); !saved)
        return Fail("Window settings: " + saved.error() + "; the settings are not saved");
    return {};
}

}  // namespace furrow
