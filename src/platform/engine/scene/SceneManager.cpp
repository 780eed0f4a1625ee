/*
 * Keeps the build list and swaps the active scene. LoadScene only notes a wanted index, which
 * EndOfFrame takes up; LoadSceneNow goes straight to Perform when no frame is running. Perform
 * prepares the new scene before it destroys the old one, so a scene that cannot be read leaves the
 * current one untouched.
 */
#include "platform/engine/scene/SceneManager.h"

#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

namespace furrow {

SceneManager& Engine::scenes() {
    // Made on first use. The cast below relies on this being the object that scenes_ holds.
    if (!scenes_) scenes_ = std::make_unique<SceneManager>(*this);
    return static_cast<SceneManager&>(*scenes_);
}

void SceneManager::AddScene(std::string name, ScenePrepare prepare) {
    entries_.push_back({std::move(name), std::move(prepare)});
}

int SceneManager::IndexOf(const std::string& name) const {
    // With duplicate names the first entry is found; later ones can be loaded by index only.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return int(i);
    return -1;
}

const std::string& SceneManager::NameAt(int buildIndex) const {
    // Static, so the reference returned for an index out of range stays valid.
    static const std::string kNone;
    return buildIndex >= 0 && buildIndex < sceneCount() ? entries_[std::size_t(buildIndex)].name : kNone;
}

Expected<void, Faults> SceneManager::Known(int buildIndex, const std::string& what) const {
    if (buildIndex >= 0 && buildIndex < sceneCount()) return {};
    return Faults{"Scene " + what + " is not in the build list; staying in the current scene"};
}

void SceneManager::LoadScene(const std::string& name) {
    const int index = IndexOf(name);
    Request(index, Quoted(name));
}

void SceneManager::LoadScene(int buildIndex) { Request(buildIndex, std::to_string(buildIndex)); }

void SceneManager::Request(int buildIndex, const std::string& what) {
    const Expected<void, Faults> known = Known(buildIndex, what);
    // One request is kept: a later one in the same frame replaces it, while an unknown scene
    // leaves it as it was.
    if (known) pending_ = buildIndex;
    engine_.log().Errors(known.faults());
}

Expected<void, Faults> SceneManager::LoadSceneNow(const std::string& name) {
    const int index = IndexOf(name);
    if (Expected<void, Faults> known = Known(index, Quoted(name)); !known) return known;
    return LoadSceneNow(index);
}

Expected<void, Faults> SceneManager::LoadSceneNow(int buildIndex) {
    if (Expected<void, Faults> known = Known(buildIndex, std::to_string(buildIndex)); !known) return known;
    if (engine_.inFrame()) {
        pending_ = buildIndex;
        return {};
    }
    // A load done at once drops an earlier request, which would otherwise replace this scene at
    // the end of the next frame.
    pending_.reset();
    return Perform(buildIndex);
}

void SceneManager::EndOfFrame() {
    if (!pending_) return;
    const int index = *pending_;
    // Cleared before the load, so that a LoadScene call made while the new scene wakes is kept for
    // the next end of frame.
    pending_.reset();
    const Expected<void, Faults> loaded = Perform(index);
    engine_.log().Errors(loaded.faults());
}

Expected<void, Faults> SceneManager::Perform(int buildIndex) {
    Entry& entry = entries_[std::size_t(buildIndex)];
    // An entry without a prepare function fails with an empty fault list, and the line added below
    // is then its only message.
    Expected<ScenePopulate, Faults> populate = entry.prepare ? entry.prepare(engine_) : Faults{};
    if (!populate)
        return AppendFault(populate.faults(),
                           "Scene " + Quoted(entry.name) + " could not be loaded; staying in the current scene");
    engine_.DestroyAll(/*includePersistent=*/false);
    // Saved after the old objects are gone, so preferences written during their destruction are
    // included.
    engine_.prefs().Persist();
    // Set before the objects are built, so code that runs while they wake already sees the new
    // scene as active.
    active_ = {entry.name, buildIndex};
    {
        // The inner braces end this scope, and with it the hold on waking, before FlushDestroyed
        // runs.
        Engine::ConstructionScope scope(engine_);
        (*populate)(engine_);
    }
    // What the new scene's Awake and OnEnable destroyed (a duplicate of a
    // persistent manager) goes now, before the scene's first frame.
    engine_.FlushDestroyed();
    ++loadsDone_;
    engine_.log().Info("Scene " + Quoted(entry.name) + " loaded");
    return {};
}

bool LoggedLoad(Log& log, const Expected<void, Faults>& load) {
    log.Errors(load.faults());
    return load.ok();
}

}  // namespace furrow
