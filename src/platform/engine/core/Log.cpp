/*
 * Write hands each line to the capture and the listener before testing the level, so a line too
 * low for stderr and the file can still be found by Contains.
 */
#include "platform/engine/core/Log.h"

#include "platform/text/Expected.h"

#include <algorithm>
#include <iostream>

namespace furrow {

namespace {
const char* Name(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    default: return "info";
    }
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
    }
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    captured_.push_back({level, std::string(text)});
    // Dropping old lines doesn't lower this count: after 100001 lines the capture holds 100000.
    ++written_;
    if (captured_.size() > kCaptureLimit) captured_.pop_front();
    if (listener_) listener_(captured_.back());
    if (level < level_) return;
    if (echo_) std::cerr << Prefix(level) << text << '\n';
    file_.Append(Name(level), text);
}

Expected<> Log::OpenFile(const std::string& path) { return file_.Open(path); }

bool Log::Contains(std::string_view text) const {
    // Matches a whole line's text, not a part of it.
    return std::any_of(captured_.begin(), captured_.end(), [&](const LogLine& l) { return l.text == text; });
}

}  // namespace furrow
