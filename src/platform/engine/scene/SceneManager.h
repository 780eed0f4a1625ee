#pragma once

#include "platform/engine/EngineSystem.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace furrow {

class Engine;

// Builds a scene's objects into the engine (inside a construction scope, so
// nothing wakes before the whole scene exists).
using ScenePopulate = std::function<void(Engine&)>;
// Reads and checks a scene; nothing when it cannot be loaded (the reason is
// logged). The current scene is only torn down once this has succeeded.
using ScenePrepare = std::function<std::optional<ScenePopulate>(Engine&)>;

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
};

// The build list of scenes and the active one. Loads requested during a frame
// happen at the end of it.
class SceneManager final : public EngineSystem {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void AddScene(std::string name, ScenePrepare prepare);
    void ClearBuildList() { entries_.clear(); }
    int sceneCount() const { return int(entries_.size()); }
    // -1 when the name is not in the build list.
    int IndexOf(const std::string& name) const;
    const std::string& NameAt(int buildIndex) const;

    // Requests a load at the end of the current (or next) frame; an unknown
    // scene is a log line and changes nothing.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    // Loads at once when no frame is running (front ends, the scenario
    // runner); inside a frame it is the same as LoadScene. False when the
    // scene is unknown or failed to load.
    bool LoadSceneNow(const std::string& name);
    bool LoadSceneNow(int buildIndex);

    const SceneInfo& activeScene() const { return active_; }
    bool loadPending() const { return pending_.has_value(); }
    // Scenes loaded so far, each reload included: a frame that changes it began a scene.
    int loadsDone() const { return loadsDone_; }

private:
    friend class Engine;
    struct Entry {
        std::string name;
        ScenePrepare prepare;
    };
    bool Known(int buildIndex, const std::string& what) const;
    // Performs a requested load, if any.
    void EndOfFrame() override;
    bool Perform(int buildIndex);

    Engine& engine_;
    std::vector<Entry> entries_;
    std::optional<int> pending_;
    SceneInfo active_;
    int loadsDone_ = 0;
};

}  // namespace furrow
