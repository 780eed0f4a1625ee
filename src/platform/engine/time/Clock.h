#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace furrow {

class Engine;

// The local date and time the game reads (daily bonus). It follows the system
// clock until a test or script sets it; from then on it runs from the set
// moment with the run's real time, so headless runs stay deterministic.
class Clock {
public:
    using LocalTime = std::chrono::local_time<std::chrono::seconds>;

    explicit Clock(Engine& engine) : engine_(engine) {}

    LocalTime Now() const;
    void Set(LocalTime now);
    // Moves the clock on (or back, with a negative span); a clock that follows
    // the system time is set to its current reading first.
    void Advance(std::chrono::seconds span);
    void FollowSystemTime() { setAt_.reset(); }

    // The platform's default date-time text: ISO 8601 local time,
    // "yyyy-MM-ddTHH:mm:ss" (24-hour, no zone).
    static std::string Format(LocalTime time);
    // Reads the default text back, and also "yyyy-MM-dd HH:mm:ss" (a blank for
    // the T); nothing for anything else or an impossible date.
    static std::optional<LocalTime> Parse(std::string_view text);

private:
    struct SetPoint {
        LocalTime time;
        double realSeconds;  // the run's real time when it was set
    };

    Engine& engine_;
    std::optional<SetPoint> setAt_;
};

}  // namespace furrow
