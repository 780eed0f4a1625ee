/*
 * Records each analytics event in the log, in an optional file of JSON lines and in the list that
 * sent() returns. A file that cannot be opened costs only the file copy: the event is still logged
 * and kept in memory.
 */
#include "platform/sdk/Analytics.h"

#include "platform/engine/Engine.h"
#include "platform/engine/settings/Settings.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace furrow {

Analytics::Analytics(Engine& engine) : engine_(engine) {}

void Analytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    AnalyticsEvent event{name, parameter, value};
    engine_.log().Info("Analytics event \"" + name + "\": " + parameter + " = " + value);
    Append(event);
    sent_.push_back(std::move(event));
}

void Analytics::Append(const AnalyticsEvent& event) {
    const std::string folder = engine_.Service<Settings>().GetString("paths.analytics");
    if (folder.empty()) return;
    std::error_code ec;
    // This overload reports through ec instead of throwing. If the folder is missing afterwards,
    // the file does not open and the stream test below sees it.
    std::filesystem::create_directories(folder, ec);
    std::ofstream out(folder + "/" + kEventsFile, std::ios::app);
    const nlohmann::json line = {{"event", event.name},
                                 {"parameter", event.parameter},
                                 {"value", event.value},
                                 {"time", engine_.time().unscaledTime}};
    // The replace handler substitutes invalid UTF-8 in the texts, where the default handler would
    // throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (out) return;
    // The flag keeps a bad folder from adding a warning for every event.
    if (!toldUnwritable_) engine_.log().Warning("Analytics: cannot write to " + folder + "; events are only logged");
    toldUnwritable_ = true;
}

}  // namespace furrow
