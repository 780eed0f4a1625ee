#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/text/ExpectedFwd.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace furrow {

// One sound started by an audio source, as tests and the window see it.
struct AudioPlay {
    std::string object;  // name of the source's object
    std::string clip;
    bool oneShot = false;
    float volume = 0;  // what it sounds at when started: 0 when muted, master volume applied
};

// The listener side of sound: the master volume, the global pause flag, the
// clips of the run by name, and a record of what started playing. Headless
// runs are silent and keep the record. Clips load from data/audio/*.json:
// {"clips": [{"name": "complete", "length": 1.5}]}; a file's "sounds" object
// (what the window synthesises, merged over earlier files' by name) is kept
// whole for the sound module to read.
class Audio {
public:
    static constexpr std::size_t kRecordLimit = 1000;

    Audio();
    ~Audio();

    float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    // While paused no source moves on; sources started meanwhile wait.
    bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }

    // A faulty file or entry is one fault; the rest is kept.
    Expected<void, Faults> LoadDirectory(const std::string& directory);
    Expected<void, Faults> LoadText(std::string_view text, const std::string& source);
    void AddClip(AudioClip clip);
    const AudioClip* FindClip(const std::string& name) const;
    // The merged "sounds" objects of the files loaded; an empty object without any.
    const nlohmann::json& sounds() const { return *sounds_; }

    void Record(AudioPlay play);
    // The latest plays, oldest first.
    const std::deque<AudioPlay>& plays() const { return plays_; }
    bool Played(const std::string& clip) const;
    // Every play recorded so far, also those the capped record has let go: a
    // listener that remembers the count knows which of the plays are new.
    std::uint64_t playCount() const { return playCount_; }

private:
    float volume_ = 1;
    bool paused_ = false;
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::unique_ptr<nlohmann::json> sounds_;
    std::deque<AudioPlay> plays_;
    std::uint64_t playCount_ = 0;
};

}  // namespace furrow
