/*
 * Writes outcomes to the stream as they come and keeps the counts, with errors and failed
 * expectations sharing one.
 */
#include "platform/scenario/ScenarioReport.h"

namespace furrow {

void ScenarioReport::Failed(const std::string& where, const std::string& expected, const std::string& got) {
    ++failed_;
    out_ << where << ": expected " << expected << ", got " << got << '\n';
}

void ScenarioReport::Error(const std::string& where, const std::string& message) {
    ++failed_;
    out_ << where << ": error: " << message << '\n';
}

void ScenarioReport::Note(const std::string& where, const std::string& message) {
    out_ << where << ": note: " << message << '\n';
}

// std::endl also flushes, so the count does not wait in the stream's buffer.
void ScenarioReport::Close() { out_ << passed_ << " passed, " << failed_ << " failed" << std::endl; }

}  // namespace furrow
