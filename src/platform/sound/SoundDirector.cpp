#include "platform/sound/SoundDirector.h"

#include "platform/engine/Engine.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/sound/ClipCues.h"
#include "platform/sound/SoundMixer.h"
#include "platform/vehicles/CarController.h"
#include "platform/vehicles/DrivenCar.h"

#include <algorithm>
#include <typeinfo>

namespace furrow {

namespace {

// km/h at which a sound heard only while moving is at its full level.
constexpr float kFullWorkSpeed = 6;
// An engine pulling a working implement is loaded at least this much.
constexpr float kWorkLoad = 0.6f;

bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

SoundDirector::SoundDirector(Engine& engine) : playsHeard_(engine.Service<Audio>().playCount()) {
    std::vector<std::string> faults;
    book_ = SoundBook::Read(engine.Service<Audio>().sounds(), faults);
    // A machine's sound keyed to a flag the game does not have would never be heard.
    std::erase_if(book_.work, [&](const WorkSound& sound) {
        const TypeInfo* type = TypeRegistry::Find(sound.type);
        const FieldInfo* flag = type ? type->FindField(sound.flag) : nullptr;
        if (flag && flag->type().cppType == typeid(bool)) return false;
        faults.push_back("work: no component type " + sound.type + " with a true/false field " + sound.flag);
        return true;
    });
    for (const std::string& fault : faults) engine.log().Warning("Sound: data/audio sounds." + fault + "; left out");
}

SoundFrame SoundDirector::Listen(Engine& engine, int clicks) {
    const Audio& audio = engine.Service<Audio>();
    SoundFrame frame;
    frame.volume = audio.volume();
    frame.paused = audio.paused();
    const std::string& scene = engine.scenes().activeScene().name;
    // A level's pause stops the game's time: its machines stop with it.
    const bool machinesRun = engine.time().timeScale > 0;
    const CarController* car = machinesRun ? DrivenCar(engine) : nullptr;
    const bool working = machinesRun && ListenToWork(engine, car, frame);
    if (car) {
        const float load = std::max(car->throttleInput(), working ? kWorkLoad : 0.0f);
        frame.hum = HumForSpeed(car->speed(), car->maxspeed, load, book_.EngineOf(car->gameObject().name()));
    }
    if (Listed(book_.ambienceScenes, scene))
        for (const std::string& loop : book_.ambienceLoops) frame.loops.push_back({loop, *book_.FindLoop(loop), 1});
    if (Listed(book_.musicScenes, scene)) frame.music = book_.music;
    PickUpPlays(audio, frame);
    Chime(engine, frame);
    // A click answers the tap at once or not at all: none queue up behind a pause.
    const SoundCue* click = book_.FindCue("click");
    if (!frame.paused && click)
        for (int i = 0; i < std::min(clicks, SoundMixer::kVoices); ++i) frame.started.push_back({*click, 1});
    return frame;
}

bool SoundDirector::ListenToWork(Engine& engine, const CarController* car, SoundFrame& frame) {
    if (book_.work.empty()) return false;
    Rewatch(engine);
    const float moving = car ? std::min(1.0f, car->speed() / kFullWorkSpeed) : 0.0f;
    bool working = false;
    for (const WorkSound& sound : book_.work) {
        bool on = false;
        for (const Watched& w : watched_) {
            Component* c = w.component.get();
            if (w.sound != &sound || !c || !c->isActiveAndEnabled()) continue;
            on = on || w.flag->Of(*c).ToBool().value_or(false);
        }
        if (!on) continue;
        working = true;
        frame.loops.push_back({sound.loop, *book_.FindLoop(sound.loop), sound.whileMoving ? moving : 1.0f});
    }
    return working;
}

// The machines of a scene are looked up once, and again when objects come or
// go (a restarted level's are new ones, however many they are).
void SoundDirector::Rewatch(Engine& engine) {
    const std::string& scene = engine.scenes().activeScene().name;
    const bool gone = std::any_of(watched_.begin(), watched_.end(), [](const Watched& w) { return !w.component; });
    if (!gone && scene == watchedScene_ && engine.objects().size() == watchedObjects_) return;
    watchedScene_ = scene;
    watchedObjects_ = engine.objects().size();
    watched_.clear();
    for (const auto& object : engine.objects()) {
        if (!object->alive()) continue;
        for (const WorkSound& sound : book_.work) {
            Component* component = TypeRegistry::FindComponent(*object, sound.type);
            if (!component) continue;
            const TypeInfo* type = TypeRegistry::Find(sound.type);
            if (const FieldInfo* flag = type ? type->FindField(sound.flag) : nullptr)
                watched_.push_back({component, flag, &sound});
        }
    }
}

void SoundDirector::Chime(Engine& engine, SoundFrame& frame) {
    if (book_.chimePref.empty()) return;
    const int coins = engine.prefs().GetInt(book_.chimePref, 0);
    const bool rose = coins_ && coins > *coins_;
    coins_ = coins;
    const double now = engine.time().unscaledTime;
    // Coins paid item by item would chime in a rattle: one chime stands for a run of them.
    if (!rose || frame.paused || now - lastChime_ < book_.chimeGap) return;
    lastChime_ = now;
    frame.started.push_back({*book_.FindCue(book_.chimeCue), 1});
}

void SoundDirector::PickUpPlays(const Audio& audio, SoundFrame& frame) {
    const std::uint64_t fresh = audio.playCount() - playsHeard_;
    playsHeard_ = audio.playCount();
    // More than the mixer's voices in one frame: only the latest could be heard anyway.
    const std::size_t heard = std::min({std::size_t(fresh), audio.plays().size(), std::size_t(SoundMixer::kVoices)});
    const float master = audio.volume();
    for (auto it = audio.plays().end() - std::ptrdiff_t(heard); it != audio.plays().end(); ++it) {
        // A play is recorded at the master volume of its start; the mixer applies the master itself.
        const float gain = master > 0 ? std::min(1.0f, it->volume / master) : 0;
        if (gain <= 0) continue;
        const AudioClip* clip = audio.FindClip(it->clip);
        frame.started.push_back({ClipCues::ForClip(book_, it->clip, clip ? clip->length : 0), gain});
    }
}

}  // namespace furrow
