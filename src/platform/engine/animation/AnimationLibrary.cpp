#include "platform/engine/animation/AnimationLibrary.h"

#include "platform/engine/Engine.h"
#include "platform/engine/settings/DataFiles.h"
#include "platform/text/Quoted.h"

#include <algorithm>

namespace furrow {

namespace {

using nlohmann::json;

// A fault in one entry; it names the JSON path where it was found.
struct DataError {
    std::string path;
    std::string reason;
};

std::string At(const std::string& path, const std::string& key) { return path + "/" + key; }
std::string At(const std::string& path, std::size_t index) { return path + "/" + std::to_string(index); }

float Number(const json& value, const std::string& path) {
    if (!value.is_number()) throw DataError{path, "not a number"};
    return value.get<float>();
}

std::string Text(const json& value, const std::string& path) {
    if (!value.is_string()) throw DataError{path, "not a text"};
    return value.get<std::string>();
}

bool Flag(const json& value, const std::string& path) {
    if (!value.is_boolean()) throw DataError{path, "not true or false"};
    return value.get<bool>();
}

const json& Required(const json& object, const char* key, const std::string& path) {
    auto it = object.find(key);
    if (it == object.end()) throw DataError{path, std::string("\"") + key + "\" is missing"};
    return *it;
}

const json& List(const json& value, const std::string& path) {
    if (!value.is_array()) throw DataError{path, "not a list"};
    return value;
}

std::vector<Vector3Key> ReadKeys(const json& track, const char* channel, const std::string& trackPath) {
    std::vector<Vector3Key> keys;
    auto it = track.find(channel);
    if (it == track.end()) return keys;
    const std::string path = At(trackPath, channel);
    for (std::size_t i = 0; i < List(*it, path).size(); ++i) {
        const json& k = (*it)[i];
        if (!k.is_array() || k.size() != 4 ||
            !std::all_of(k.begin(), k.end(), [](const json& n) { return n.is_number(); }))
            throw DataError{At(path, i), "a key is [time, x, y, z]"};
        keys.push_back({k[0].get<float>(), {k[1].get<float>(), k[2].get<float>(), k[3].get<float>()}});
        if (i > 0 && keys[i].time < keys[i - 1].time) throw DataError{At(path, i), "keys go back in time"};
    }
    return keys;
}

WrapMode ReadWrap(const json& clip, const std::string& path) {
    auto it = clip.find("wrap");
    if (it == clip.end()) return WrapMode::Once;
    const std::string wrap = Text(*it, At(path, "wrap"));
    if (wrap == "once") return WrapMode::Once;
    if (wrap == "loop") return WrapMode::Loop;
    if (wrap == "clamp") return WrapMode::ClampForever;
    throw DataError{At(path, "wrap"), Quoted(wrap) + " is not once, loop or clamp"};
}

AnimationEvent ReadEvent(const json& e, const std::string& path) {
    if (!e.is_object()) throw DataError{path, "not an object"};
    AnimationEvent event{Number(Required(e, "time", path), At(path, "time")),
                         Text(Required(e, "function", path), At(path, "function")),
                         {}};
    if (e.contains("int") && e.contains("string"))
        throw DataError{path, "an event passes an int or a string, not both"};
    if (auto i = e.find("int"); i != e.end()) {
        if (!i->is_number_integer()) throw DataError{At(path, "int"), "not a whole number"};
        event.argument = i->get<int>();
    }
    if (auto s = e.find("string"); s != e.end()) event.argument = Text(*s, At(path, "string"));
    return event;
}

AnimationClip ReadClip(const json& c, const std::string& path) {
    if (!c.is_object()) throw DataError{path, "not an object"};
    AnimationClip clip;
    clip.name = Text(Required(c, "name", path), At(path, "name"));
    if (auto it = c.find("length"); it != c.end()) clip.length = Number(*it, At(path, "length"));
    if (clip.length < 0) throw DataError{At(path, "length"), "a length is not negative"};
    clip.wrapMode = ReadWrap(c, path);
    if (auto it = c.find("tracks"); it != c.end())
        for (std::size_t i = 0; i < List(*it, At(path, "tracks")).size(); ++i) {
            const std::string trackPath = At(At(path, "tracks"), i);
            const json& t = (*it)[i];
            if (!t.is_object()) throw DataError{trackPath, "not an object"};
            AnimationTrack track;
            if (auto p = t.find("path"); p != t.end()) track.path = Text(*p, At(trackPath, "path"));
            track.position = ReadKeys(t, "position", trackPath);
            track.rotation = ReadKeys(t, "rotation", trackPath);
            track.scale = ReadKeys(t, "scale", trackPath);
            clip.tracks.push_back(std::move(track));
        }
    if (auto it = c.find("events"); it != c.end())
        for (std::size_t i = 0; i < List(*it, At(path, "events")).size(); ++i)
            clip.events.push_back(ReadEvent((*it)[i], At(At(path, "events"), i)));
    return clip;
}

std::vector<AnimatorCondition> ReadConditions(const json& state, const std::string& path) {
    std::vector<AnimatorCondition> conditions;
    auto it = state.find("when");
    if (it == state.end()) return conditions;
    if (!it->is_object()) throw DataError{At(path, "when"), "not an object of parameter values"};
    for (const auto& [parameter, value] : it->items())
        conditions.push_back({parameter, Flag(value, At(At(path, "when"), parameter))});
    return conditions;
}

AnimatorController ReadController(const json& c, const std::string& path) {
    if (!c.is_object()) throw DataError{path, "not an object"};
    AnimatorController controller;
    controller.name = Text(Required(c, "name", path), At(path, "name"));
    if (auto it = c.find("parameters"); it != c.end()) {
        if (!it->is_object()) throw DataError{At(path, "parameters"), "not an object of parameter values"};
        for (const auto& [parameter, value] : it->items())
            controller.parameters.emplace_back(parameter, Flag(value, At(At(path, "parameters"), parameter)));
    }
    const json& states = Required(c, "states", path);
    for (std::size_t i = 0; i < List(states, At(path, "states")).size(); ++i) {
        const std::string statePath = At(At(path, "states"), i);
        const json& s = states[i];
        if (!s.is_object()) throw DataError{statePath, "not an object"};
        AnimatorState state{Text(Required(s, "name", statePath), At(statePath, "name")),
                            Text(Required(s, "clip", statePath), At(statePath, "clip")), ReadConditions(s, statePath),
                            1};
        if (auto speed = s.find("speed"); speed != s.end()) state.speed = Number(*speed, At(statePath, "speed"));
        for (const AnimatorCondition& condition : state.conditions)
            if (std::none_of(controller.parameters.begin(), controller.parameters.end(),
                             [&](const auto& p) { return p.first == condition.parameter; }))
                throw DataError{At(At(statePath, "when"), condition.parameter), "not a parameter of the controller"};
        controller.states.push_back(std::move(state));
    }
    return controller;
}

}  // namespace

AnimationLibrary::AnimationLibrary(Engine& engine) : log_(engine.log()) {}

bool AnimationLibrary::LoadDirectory(const std::string& directory) {
    const auto files = JsonFilesIn(directory);
    if (!files) {
        log_.Warning("Animations: " + directory + ": no such directory; no clips loaded");
        return false;
    }
    bool allRead = true;
    for (const std::string& file : *files) {
        const Expected<std::string> text = ReadTextFile(file);
        if (!text) log_.Warning("Animations: " + file + ": " + text.error());
        allRead = text && LoadText(*text, file) && allRead;
    }
    return allRead;
}

bool AnimationLibrary::LoadText(std::string_view text, const std::string& source) {
    const Expected<json> document = ParseJsonObject(text);
    if (!document) {
        log_.Warning("Animations: " + source + ": " + document.error() + "; file skipped");
        return false;
    }
    bool allRead = true;
    // Each entry stands alone: a faulty one is skipped, the rest are kept.
    auto readEach = [&](const char* key, const char* what, auto add) {
        auto list = document->find(key);
        if (list == document->end()) return;
        if (!list->is_array()) {
            log_.Warning("Animations: " + source + ": /" + key + ": not a list; skipped");
            allRead = false;
            return;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            try {
                add((*list)[i], At(std::string("/") + key, i));
            } catch (const DataError& e) {
                log_.Warning("Animations: " + source + ": " + e.path + ": " + e.reason + "; " + what + " skipped");
                allRead = false;
            }
        }
    };
    readEach("clips", "clip", [&](const json& c, const std::string& path) {
        AddClip(std::make_shared<const AnimationClip>(ReadClip(c, path)));
    });
    readEach("controllers", "controller", [&](const json& c, const std::string& path) {
        AddController(std::make_shared<const AnimatorController>(ReadController(c, path)));
    });
    return allRead;
}

void AnimationLibrary::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (clip) clips_[clip->name] = std::move(clip);
}

void AnimationLibrary::AddController(std::shared_ptr<const AnimatorController> controller) {
    if (controller) controllers_[controller->name] = std::move(controller);
}

std::shared_ptr<const AnimationClip> AnimationLibrary::FindClip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::FindController(const std::string& name) const {
    auto it = controllers_.find(name);
    return it == controllers_.end() ? nullptr : it->second;
}

}  // namespace furrow
