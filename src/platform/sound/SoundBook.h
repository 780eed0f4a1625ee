#pragma once

#include "platform/sound/EngineHum.h"
#include "platform/sound/LoopSound.h"
#include "platform/sound/MusicLoop.h"
#include "platform/sound/SoundCue.h"

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace furrow {

// A sound that plays while a flag of a component is on: the flag is a field
// registered on the component's type (a machine's "working" state).
struct WorkSound {
    std::string type;          // the component's type name
    std::string flag;          // a true/false field of it
    std::string loop;          // a loop of the book
    bool whileMoving = false;  // heard only as the machine driven moves
};

// Everything the game's sounds are made of, read from the "sounds" part of
// data/audio: the short cues (a clip's own by its name, the click, the coin
// chime), the loops, each machine's engine, what machines sound while they
// work, the levels' ambience and the menus' music.
struct SoundBook {
    std::map<std::string, SoundCue, std::less<>> cues;
    std::map<std::string, LoopShape, std::less<>> loops;
    EngineShape engine;                                       // every machine not named below
    std::map<std::string, EngineShape, std::less<>> engines;  // by the machine's object name
    std::vector<WorkSound> work;
    std::vector<std::string> ambienceScenes;
    std::vector<std::string> ambienceLoops;
    std::vector<std::string> musicScenes;
    std::shared_ptr<const MusicPattern> music;
    std::string chimePref;  // an int preference: a rise in it chimes
    std::string chimeCue;
    float chimeGap = 0.15f;  // seconds between two chimes at the most

    const SoundCue* FindCue(std::string_view name) const;
    const LoopShape* FindLoop(std::string_view name) const;
    const EngineShape& EngineOf(std::string_view machine) const;

    // What is usable of a "sounds" object; each fault (a name and the reason)
    // leaves out only the entry it is in.
    static SoundBook Read(const nlohmann::json& sounds, std::vector<std::string>& faults);
};

}  // namespace furrow
