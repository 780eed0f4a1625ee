#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/time/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace furrow {

class Component;
class Engine;

// Steps the routines of every component once a frame, after Update and the
// delayed calls. A routine never resumes in the frame it started waiting.
class RoutineRunner {
public:
    explicit RoutineRunner(Engine& engine) : engine_(engine) {}

    void Start(Component& owner, std::string name, Routine routine);
    std::size_t Stop(Component& owner, const std::string& name);
    std::size_t StopAll(Component& owner);
    void Step();
    std::size_t running() const;
    // No routine, running or finished: a frame skips the call to Step.
    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        Ref<Component> owner;
        Component* ownerKey;
        std::string name;
        Routine routine;
        double resumeAt = 0;
        std::int64_t waitFrame = 0;
        RoutineWait::Kind kind = RoutineWait::Kind::NextFrame;
        bool stopped = false;
    };
    // Runs the routine to its next wait; false when it has ended.
    bool Advance(Entry& e);
    void Finish(Entry& e);

    Engine& engine_;
    std::vector<std::unique_ptr<Entry>> entries_;
    int depth_ = 0;  // > 0 while a routine runs: entries are only swept at depth 0
};

}  // namespace furrow
