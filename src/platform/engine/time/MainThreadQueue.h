#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace furrow {

class Log;
struct Time;

// Work that outside services (the simulated SDKs) hand to the game: each item
// runs on the main thread during a later frame, after Update and before the
// delayed calls, once its real-time delay has passed. Items run in order of
// due time, then posting order; an item posted while items run waits for the
// next frame, so nothing ever runs inside the call that posted it.
class MainThreadQueue {
public:
    MainThreadQueue(Log& log, const Time& time) : log_(log), time_(time) {}

    // `what` names the item in the log line should it fail.
    void Post(double realDelay, std::string what, std::function<void()> work);
    // Runs every item due by the current frame's real time.
    void RunDue();
    std::size_t pending() const { return items_.size(); }

private:
    struct Item {
        double due;
        std::uint64_t seq;
        std::string what;
        std::function<void()> work;
    };

    Log& log_;
    const Time& time_;
    std::vector<Item> items_;
    std::uint64_t nextSeq_ = 0;
};

}  // namespace furrow
