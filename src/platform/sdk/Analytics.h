#pragma once

#include <string>
#include <vector>

namespace furrow {

class Engine;

// One analytics event: a name, one parameter and its text value.
struct AnalyticsEvent {
    std::string name;
    std::string parameter;
    std::string value;
    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

// The simulated analytics SDK. Every event is logged and, when the setting
// "paths.analytics" names a folder, appended to events.jsonl there as one
// JSON object a line. Reach it with engine.Service<Analytics>():
//
//   engine.Service<Analytics>().LogEvent("level 3started", "level 3started", "started");
class Analytics {
public:
    static constexpr const char* kEventsFile = "events.jsonl";

    explicit Analytics(Engine& engine);

    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
    // Every event sent in this run, oldest first.
    const std::vector<AnalyticsEvent>& sent() const { return sent_; }

private:
    void Append(const AnalyticsEvent& event);

    Engine& engine_;
    std::vector<AnalyticsEvent> sent_;
    bool toldUnwritable_ = false;
};

}  // namespace furrow
