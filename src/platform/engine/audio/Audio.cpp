/*
 * Keeps the sound state of a run: volume, clips by name, merged sound definitions and a capped
 * list of recent plays. LoadDirectory passes the text of its files to LoadText, which checks
 * entries one by one and stores the good ones through AddClip. Faults are collected along the way,
 * so a returned failure does not mean that nothing was loaded.
 */
#include "platform/engine/audio/Audio.h"

#include "platform/engine/math/Mathf.h"
#include "platform/engine/settings/DataFiles.h"
#include "platform/text/Expected.h"

#include <algorithm>
#include <cmath>

namespace furrow {

Audio::Audio() : sounds_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}

Audio::~Audio() = default;

void Audio::SetVolume(float volume) {
    // NaN leaves the volume as it was; 2.5 becomes 1.
    if (!std::isnan(volume)) volume_ = Mathf::Clamp01(volume);
}

Expected<void, Faults> Audio::LoadDirectory(const std::string& directory) {
    return LoadJsonFiles(directory, "Audio",
                         [this](std::string_view text, const std::string& file) { return LoadText(text, file); });
}

Expected<void, Faults> Audio::LoadText(std::string_view text, const std::string& source) {
    const Expected<nlohmann::json> document = ParseJsonObject(text);
    std::string reason = document.error();
    // Static, so the pointer to it stays valid; it stands in for the list when a file has "sounds"
    // alone.
    static const nlohmann::json kNoClips = nlohmann::json::array();
    const nlohmann::json* clips = nullptr;
    Faults faults;
    if (document) {
        auto it = document->find("clips");
        auto sounds = document->find("sounds");
        const bool hasSounds = sounds != document->end() && sounds->is_object();
        if (it != document->end() && it->is_array()) clips = &*it;
        else if (it == document->end() && hasSounds) clips = &kNoClips;
        else reason = it == document->end() ? "/clips is missing" : "/clips: not a list";
        // Merged only once the clip list is accepted, so a skipped file leaves no sounds behind.
        // The merge is by top-level key: a later entry replaces the whole earlier one.
        if (clips && hasSounds) sounds_->update(*sounds);
        else if (clips && sounds != document->end())
            faults.push_back("Audio: " + source + ": /sounds: not an object; skipped");
    }
    if (!clips) return Faults{"Audio: " + source + ": " + reason + "; file skipped"};
    for (std::size_t i = 0; i < clips->size(); ++i) {
        const nlohmann::json& c = (*clips)[i];
        // The order matters: each test guards the one after it, so at() and get() are not reached
        // on a value of the wrong kind. A length of 0 passes, -1 does not.
        const bool usable = c.is_object() && c.contains("name") && c.at("name").is_string() && c.contains("length") &&
                            c.at("length").is_number() && c.at("length").get<float>() >= 0;
        if (!usable) {
            faults.push_back("Audio: " + source + ": /clips/" + std::to_string(i) +
                             ": a clip is {\"name\": text, \"length\": seconds}; clip skipped");
            continue;
        }
        AddClip({c.at("name").get<std::string>(), c.at("length").get<float>()});
    }
    if (!faults.empty()) return faults;
    return {};
}

void Audio::AddClip(AudioClip clip) {
    // The key is copied out first because the clip itself is moved in the next statement.
    std::string name = clip.name;
    clips_[std::move(name)] = std::move(clip);
}

const AudioClip* Audio::FindClip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

// After play 1001 the list holds the latest 1000, while the count says 1001.
void Audio::Record(AudioPlay play) {
    plays_.push_back(std::move(play));
    ++playCount_;
    if (plays_.size() > kRecordLimit) plays_.pop_front();
}

// Searches the retained plays only, so the answer can return to false once enough later plays push
// the clip out.
bool Audio::Played(const std::string& clip) const {
    return std::any_of(plays_.begin(), plays_.end(), [&](const AudioPlay& p) { return p.clip == clip; });
}

}  // namespace furrow
