#pragma once

#include "platform/engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace furrow {

class Component;
class Engine;

// Delayed and repeating calls by name on scaled time. Due calls run in order
// of due time, then scheduling order. A repeating call adds its period to its
// due time rather than restarting from "now", so it never drifts. Calls
// scheduled while due calls run wait for the next frame at the earliest.
class Scheduler {
public:
    explicit Scheduler(Engine& engine) : engine_(engine) {}

    void Schedule(Component& owner, std::string name, double due, double period, std::function<void()> call);
    // Returns how many calls were cancelled.
    std::size_t Cancel(const Component& owner, const std::string& name);
    std::size_t CancelAll(const Component& owner);
    bool IsScheduled(const Component& owner, const std::string& name) const;
    // Runs every call due at or before `now` (scaled time).
    void RunDue(double now);
    std::size_t pending() const;
    // Nothing scheduled, done or not: a frame skips the call to RunDue.
    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        double due;
        std::uint64_t seq;
        double period;  // < 0: runs once; 0: once a frame
        Ref<Component> owner;
        const Component* ownerKey;
        std::string name;
        std::shared_ptr<std::function<void()>> call;
        bool done = false;
    };

    Engine& engine_;
    std::vector<Entry> entries_;
    std::uint64_t nextSeq_ = 0;
};

}  // namespace furrow
