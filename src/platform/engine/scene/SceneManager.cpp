#include "platform/engine/scene/SceneManager.h"

#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/text/Quoted.h"

namespace furrow {

SceneManager& Engine::scenes() {
    if (!scenes_) scenes_ = std::make_unique<SceneManager>(*this);
    return static_cast<SceneManager&>(*scenes_);
}

void SceneManager::AddScene(std::string name, ScenePrepare prepare) {
    entries_.push_back({std::move(name), std::move(prepare)});
}

int SceneManager::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return int(i);
    return -1;
}

const std::string& SceneManager::NameAt(int buildIndex) const {
    static const std::string kNone;
    return buildIndex >= 0 && buildIndex < sceneCount() ? entries_[std::size_t(buildIndex)].name : kNone;
}

bool SceneManager::Known(int buildIndex, const std::string& what) const {
    if (buildIndex >= 0 && buildIndex < sceneCount()) return true;
    engine_.log().Error("Scene " + what + " is not in the build list; staying in the current scene");
    return false;
}

void SceneManager::LoadScene(const std::string& name) {
    const int index = IndexOf(name);
    if (Known(index, Quoted(name))) pending_ = index;
}

void SceneManager::LoadScene(int buildIndex) {
    if (Known(buildIndex, std::to_string(buildIndex))) pending_ = buildIndex;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    const int index = IndexOf(name);
    if (!Known(index, Quoted(name))) return false;
    return LoadSceneNow(index);
}

bool SceneManager::LoadSceneNow(int buildIndex) {
    if (!Known(buildIndex, std::to_string(buildIndex))) return false;
    if (engine_.inFrame()) {
        pending_ = buildIndex;
        return true;
    }
    pending_.reset();
    return Perform(buildIndex);
}

void SceneManager::EndOfFrame() {
    if (!pending_) return;
    const int index = *pending_;
    pending_.reset();
    Perform(index);
}

bool SceneManager::Perform(int buildIndex) {
    Entry& entry = entries_[std::size_t(buildIndex)];
    std::optional<ScenePopulate> populate = entry.prepare ? entry.prepare(engine_) : std::nullopt;
    if (!populate) {
        engine_.log().Error("Scene " + Quoted(entry.name) + " could not be loaded; staying in the current scene");
        return false;
    }
    engine_.DestroyAll(/*includePersistent=*/false);
    engine_.prefs().Persist();
    active_ = {entry.name, buildIndex};
    {
        Engine::ConstructionScope scope(engine_);
        (*populate)(engine_);
    }
    // What the new scene's Awake and OnEnable destroyed (a duplicate of a
    // persistent manager) goes now, before the scene's first frame.
    engine_.FlushDestroyed();
    ++loadsDone_;
    engine_.log().Info("Scene " + Quoted(entry.name) + " loaded");
    return true;
}

}  // namespace furrow
