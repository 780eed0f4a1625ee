#pragma once

#include "platform/engine/EngineSystem.h"
#include "platform/text/ExpectedFwd.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace furrow {

class Engine;
class Log;

// Builds a scene's objects into the engine (inside a construction scope, so
// nothing wakes before the whole scene exists).
using ScenePopulate = std::function<void(Engine&)>;
// Reads and checks a scene; every fault found when it cannot be loaded. The
// current scene is only torn down once this has succeeded.
using ScenePrepare = std::function<Expected<ScenePopulate, Faults>(Engine&)>;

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
    // scene, or one that fails at the end of the frame, is logged and changes
    // nothing (no caller is left to hand it to).
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    // Loads at once when no frame is running (front ends, the scenario
    // runner); inside a frame it is the same as LoadScene. When the scene is
    // unknown or fails to load, the faults, one line each, the last saying
    // that the current scene stays.
    Expected<void, Faults> LoadSceneNow(const std::string& name);
    Expected<void, Faults> LoadSceneNow(int buildIndex);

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
    Expected<void, Faults> Known(int buildIndex, const std::string& what) const;
    void Request(int buildIndex, const std::string& what);
    // Performs a requested load, if any.
    void EndOfFrame() override;
    Expected<void, Faults> Perform(int buildIndex);

    Engine& engine_;
    std::vector<Entry> entries_;
    std::optional<int> pending_;
    SceneInfo active_;
    int loadsDone_ = 0;
};

// For a caller whose only answer to a failed load is the log: the load's
// faults logged as errors; whether it worked.
bool LoggedLoad(Log& log, const Expected<void, Faults>& load);

}  // namespace furrow
