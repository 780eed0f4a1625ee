/*
 * Reads animation clips and controllers from JSON and keeps them by name for players to look up.
 * The readers in the unnamed namespace each take a JSON value and its path, and return either the
 * finished part or a failure that names the path. Within one clip or controller the first failure
 * travels straight up and rejects that whole entry. LoadText stops it there, turns it into a fault
 * line and goes on with the next entry, so a load that reports faults may still have added much of
 * the file.
 */
#include "platform/engine/animation/AnimationLibrary.h"

#include "platform/engine/settings/DataFiles.h"
#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

#include <algorithm>

namespace furrow {

namespace {

using nlohmann::json;

// A fault in one entry names the JSON path where it was found: "/clips/0/length: ...".
Failure Fault(const std::string& path, const std::string& reason) { return Fail(path + ": " + reason); }

// Paths grow one step at a time as the readers go down: "/clips", then "/clips/0", then
// "/clips/0/length".
std::string At(const std::string& path, const std::string& key) { return path + "/" + key; }
std::string At(const std::string& path, std::size_t index) { return path + "/" + std::to_string(index); }

Expected<float> Number(const json& value, const std::string& path) {
    if (!value.is_number()) return Fault(path, "not a number");
    return value.get<float>();
}

Expected<std::string> Text(const json& value, const std::string& path) {
    if (!value.is_string()) return Fault(path, "not a text");
    return value.get<std::string>();
}

Expected<bool> Flag(const json& value, const std::string& path) {
    if (!value.is_boolean()) return Fault(path, "not true or false");
    return value.get<bool>();
}

// The text of a key the entry must have.
Expected<std::string> RequiredText(const json& object, const char* key, const std::string& path) {
    // A missing key is blamed on the entry's own path, while a value of the wrong type is blamed
    // on the path of the key.
    auto it = object.find(key);
    if (it == object.end()) return Fault(path, std::string("\"") + key + "\" is missing");
    return Text(*it, At(path, key));
}

// Clips, controllers and states are objects with a name.
Expected<std::string> EntryName(const json& entry, const std::string& path) {
    // Checked first, so that the key lookups that follow are made on an object.
    if (!entry.is_object()) return Fault(path, "not an object");
    return RequiredText(entry, "name", path);
}

Expected<std::vector<Vector3Key>> ReadKeys(const json& track, const char* channel, const std::string& trackPath) {
    std::vector<Vector3Key> keys;
    auto it = track.find(channel);
    // A channel the track leaves out gives an empty list, and Sample then leaves that part of the
    // pose alone.
    if (it == track.end()) return keys;
    const std::string path = At(trackPath, channel);
    if (!it->is_array()) return Fault(path, "not a list");
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& k = (*it)[i];
        // The size is tested before the numbers are read by index. [0.5, 1, 0, 2] becomes a key at
        // 0.5 seconds with the value (1, 0, 2).
        if (!k.is_array() || k.size() != 4 ||
            !std::all_of(k.begin(), k.end(), [](const json& n) { return n.is_number(); }))
            return Fault(At(path, i), "a key is [time, x, y, z]");
        keys.push_back({k[0].get<float>(), {k[1].get<float>(), k[2].get<float>(), k[3].get<float>()}});
        // Evaluate searches the keys by halving, which needs them in time order. Equal times are
        // allowed: 0, 1, 1 passes, while 0, 2, 1 fails at index 2.
        if (i > 0 && keys[i].time < keys[i - 1].time) return Fault(At(path, i), "keys go back in time");
    }
    return keys;
}

Expected<WrapMode> ReadWrap(const json& clip, const std::string& path) {
    auto it = clip.find("wrap");
    // Without a "wrap" key the clip plays once; a word that is not known is a fault and does not
    // fall back to this.
    if (it == clip.end()) return WrapMode::Once;
    const Expected<std::string> wrap = Text(*it, At(path, "wrap"));
    if (!wrap) return wrap.failure();
    if (*wrap == "once") return WrapMode::Once;
    if (*wrap == "loop") return WrapMode::Loop;
    if (*wrap == "clamp") return WrapMode::ClampForever;
    return Fault(At(path, "wrap"), Quoted(*wrap) + " is not once, loop or clamp");
}

Expected<AnimationEvent> ReadEvent(const json& e, const std::string& path) {
    if (!e.is_object()) return Fault(path, "not an object");
    auto time = e.find("time");
    if (time == e.end()) return Fault(path, "\"time\" is missing");
    const Expected<float> at = Number(*time, At(path, "time"));
    if (!at) return at.failure();
    const Expected<std::string> function = RequiredText(e, "function", path);
    if (!function) return function.failure();
    AnimationEvent event{*at, *function, {}};
    // The event has a single argument, so with both keys present the string would silently replace
    // the int. With neither key, the argument keeps its default.
    if (e.contains("int") && e.contains("string")) return Fault(path, "an event passes an int or a string, not both");
    if (auto i = e.find("int"); i != e.end()) {
        // A number written as 3.0 is refused too, since the parser holds it as floating point.
        if (!i->is_number_integer()) return Fault(At(path, "int"), "not a whole number");
        event.argument = i->get<int>();
    }
    if (auto s = e.find("string"); s != e.end()) {
        const Expected<std::string> argument = Text(*s, At(path, "string"));
        if (!argument) return argument.failure();
        event.argument = *argument;
    }
    return event;
}

Expected<AnimationTrack> ReadTrack(const json& t, const std::string& path) {
    if (!t.is_object()) return Fault(path, "not an object");
    AnimationTrack track;
    // Without "path" the track's path stays empty, which Sample takes as the animated object
    // itself.
    if (auto p = t.find("path"); p != t.end()) {
        const Expected<std::string> target = Text(*p, At(path, "path"));
        if (!target) return target.failure();
        track.path = *target;
    }
    // Each pair ties a JSON key to the list it fills. The second member is a pointer, so the
    // result lands in the track and not in a copy.
    for (auto [channel, keys] : {std::pair{"position", &track.position}, std::pair{"rotation", &track.rotation},
                                 std::pair{"scale", &track.scale}}) {
        Expected<std::vector<Vector3Key>> read = ReadKeys(t, channel, path);
        if (!read) return read.failure();
        *keys = std::move(*read);
    }
    return track;
}

// Each element of the entry's list `key` (none when it has no such key), read by `read`.
template <class T, class F>
Expected<std::vector<T>> ReadList(const json& entry, const char* key, const std::string& path, F read) {
    std::vector<T> items;
    auto it = entry.find(key);
    if (it == entry.end()) return items;
    if (!it->is_array()) return Fault(At(path, key), "not a list");
    for (std::size_t i = 0; i < it->size(); ++i) {
        // The element's path carries its index, so a bad third track is reported under "/tracks/2"
        // of its clip. The first bad element ends the list, and the items already read are dropped
        // with it.
        Expected<T> item = read((*it)[i], At(At(path, key), i));
        if (!item) return item.failure();
        items.push_back(std::move(*item));
    }
    return items;
}

Expected<AnimationClip> ReadClip(const json& c, const std::string& path) {
    const Expected<std::string> name = EntryName(c, path);
    if (!name) return name.failure();
    AnimationClip clip;
    clip.name = *name;
    // The length is optional and stays 0 without this key, which makes the clip a pose. It is not
    // compared with the key times, so keys may lie beyond it.
    if (auto it = c.find("length"); it != c.end()) {
        const Expected<float> length = Number(*it, At(path, "length"));
        if (!length) return length.failure();
        clip.length = *length;
    }
    if (clip.length < 0) return Fault(At(path, "length"), "a length is not negative");
    // From here on, a fault in the wrap mode, one track or one event costs the whole clip, because
    // the clip is returned only once all of its parts are read.
    const Expected<WrapMode> wrap = ReadWrap(c, path);
    if (!wrap) return wrap.failure();
    clip.wrapMode = *wrap;
    Expected<std::vector<AnimationTrack>> tracks = ReadList<AnimationTrack>(c, "tracks", path, ReadTrack);
    if (!tracks) return tracks.failure();
    clip.tracks = std::move(*tracks);
    Expected<std::vector<AnimationEvent>> events = ReadList<AnimationEvent>(c, "events", path, ReadEvent);
    if (!events) return events.failure();
    clip.events = std::move(*events);
    return clip;
}

// An object of parameter names and true/false values, as "parameters" and "when" hold.
Expected<std::vector<std::pair<std::string, bool>>> ReadFlags(const json& entry, const char* key,
                                                              const std::string& path) {
    std::vector<std::pair<std::string, bool>> flags;
    auto it = entry.find(key);
    if (it == entry.end()) return flags;
    if (!it->is_object()) return Fault(At(path, key), "not an object of parameter values");
    // The JSON object keeps its keys sorted, so the flags come out in alphabetical order and not
    // in the order of the file.
    for (const auto& [parameter, value] : it->items()) {
        const Expected<bool> flag = Flag(value, At(At(path, key), parameter));
        if (!flag) return flag.failure();
        flags.emplace_back(parameter, *flag);
    }
    return flags;
}

// The controller is still being built when this runs, but its parameters must already be filled
// in, as the conditions are checked against them.
Expected<AnimatorState> ReadState(const json& s, const std::string& path, const AnimatorController& controller) {
    const Expected<std::string> name = EntryName(s, path);
    if (!name) return name.failure();
    const Expected<std::string> clip = RequiredText(s, "clip", path);
    if (!clip) return clip.failure();
    const Expected<std::vector<std::pair<std::string, bool>>> when = ReadFlags(s, "when", path);
    if (!when) return when.failure();
    // The speed is 1 unless the entry gives another. No range is checked, so zero and negative
    // speeds are accepted.
    AnimatorState state{*name, *clip, {}, 1};
    if (auto speed = s.find("speed"); speed != s.end()) {
        const Expected<float> value = Number(*speed, At(path, "speed"));
        if (!value) return value.failure();
        state.speed = *value;
    }
    // Each name under "when" must be one of the controller's parameters, so a misspelt one is
    // reported at load. A state without "when" ends up with no conditions.
    for (const auto& condition : *when) {
        const std::string& parameter = condition.first;
        if (std::none_of(controller.parameters.begin(), controller.parameters.end(),
                         [&](const auto& p) { return p.first == parameter; }))
            return Fault(At(At(path, "when"), parameter), "not a parameter of the controller");
        state.conditions.push_back({parameter, condition.second});
    }
    return state;
}

Expected<AnimatorController> ReadController(const json& c, const std::string& path) {
    AnimatorController controller;
    if (Expected<std::string> name = EntryName(c, path)) controller.name = std::move(*name);
    else return name.failure();
    Expected<std::vector<std::pair<std::string, bool>>> parameters = ReadFlags(c, "parameters", path);
    if (!parameters) return parameters.failure();
    // This must happen before the states are read: ReadState looks for its condition names here,
    // and with an empty list it would reject every state that has a condition.
    controller.parameters = std::move(*parameters);
    // ReadList treats a missing key as an empty list, so the key is required here. An empty
    // "states" list still passes.
    if (!c.contains("states")) return Fault(path, "\"states\" is missing");
    Expected<std::vector<AnimatorState>> states = ReadList<AnimatorState>(
        c, "states", path, [&](const json& s, const std::string& at) { return ReadState(s, at, controller); });
    if (!states) return states.failure();
    controller.states = std::move(*states);
    return controller;
}

}  // namespace

// Each file's text goes through LoadText with its file name, which then appears in the fault
// lines.
Expected<void, Faults> AnimationLibrary::LoadDirectory(const std::string& directory) {
    return LoadJsonFiles(directory, "Animations",
                         [this](std::string_view text, const std::string& file) { return LoadText(text, file); });
}

Expected<void, Faults> AnimationLibrary::LoadText(std::string_view text, const std::string& source) {
    const Expected<json> document = ParseJsonObject(text);
    // Text that can't be parsed as a JSON object leaves no entries to save, so this one fault
    // stands for the whole file.
    if (!document) return Faults{"Animations: " + source + ": " + document.error() + "; file skipped"};
    Faults faults;
    // Each entry stands alone: a faulty one is skipped, the rest are kept.
    auto readEach = [&](const char* key, const char* what, auto add) {
        // A file may hold just clips or just controllers: a missing section is no fault. A section
        // that is not a list is reported once, and the other section is still read.
        auto list = document->find(key);
        if (list == document->end()) return;
        if (!list->is_array()) {
            faults.push_back("Animations: " + source + ": /" + key + ": not a list; skipped");
            return;
        }
        for (std::size_t i = 0; i < list->size(); ++i)
            if (const Expected<> added = add((*list)[i], At(std::string("/") + key, i)); !added) {
                faults.push_back("Animations: " + source + ": " + added.error() + "; " + what + " skipped");
            }
    };
    readEach("clips", "clip", [&](const json& c, const std::string& path) -> Expected<> {
        Expected<AnimationClip> clip = ReadClip(c, path);
        if (!clip) return clip.failure();
        // The clip is stored as shared and const, so players can hold the same one without copying
        // it and can't change it. Nothing is added before the whole clip has been read.
        AddClip(std::make_shared<const AnimationClip>(std::move(*clip)));
        return {};
    });
    // The clip names in the states are not looked up here, so a controller may name a clip that
    // the library does not hold yet.
    readEach("controllers", "controller", [&](const json& c, const std::string& path) -> Expected<> {
        Expected<AnimatorController> controller = ReadController(c, path);
        if (!controller) return controller.failure();
        AddController(std::make_shared<const AnimatorController>(std::move(*controller)));
        return {};
    });
    // Faults do not undo the load: the entries added above stay in the library.
    if (!faults.empty()) return faults;
    return {};
}

void AnimationLibrary::AddClip(std::shared_ptr<const AnimationClip> clip) {
    // A clip with a known name replaces the earlier one, while holders of the old pointer keep the
    // old clip alive. A null pointer is ignored.
    if (clip) clips_[clip->name] = std::move(clip);
}

void AnimationLibrary::AddController(std::shared_ptr<const AnimatorController> controller) {
    if (controller) controllers_[controller->name] = std::move(controller);
}

std::shared_ptr<const AnimationClip> AnimationLibrary::FindClip(const std::string& name) const {
    auto it = clips_.find(name);
    // An unknown name gives null, which the caller has to check, as Animation::Play does.
    return it == clips_.end() ? nullptr : it->second;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::FindController(const std::string& name) const {
    auto it = controllers_.find(name);
    return it == controllers_.end() ? nullptr : it->second;
}

}  // namespace furrow
