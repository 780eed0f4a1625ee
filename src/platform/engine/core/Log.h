#pragma once

#include "platform/engine/core/LogFile.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Off = 3 };

struct LogLine {
    LogLevel level;
    std::string text;
};

// Plain text lines to stderr and an optional log file (with time and level,
// see LogFile). Every line is also kept
// in a bounded capture so tests and scenario scripts can check the exact texts
// the game writes.
class Log {
public:
    Log() = default;
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    // Each an error line of its own: the faults a call handed back.
    void Errors(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) Error(line);
    }
    void Write(LogLevel level, std::string_view text);

    // Lines below this level are neither printed nor written to the file; the
    // capture keeps everything.
    void SetLevel(LogLevel level) { level_ = level; }
    LogLevel level() const { return level_; }
    void SetEcho(bool echoToStderr) { echo_ = echoToStderr; }
    Expected<> OpenFile(const std::string& path);
    // A line for the log file alone, whatever the level: where a run starts.
    void Mark(std::string_view text) { file_.Append("start", text); }
    // Hears every line as it is written, whatever the level, for as long as
    // the log lives (its last lines are those of the Engine's clean exit).
    void SetListener(std::function<void(const LogLine&)> listener) { listener_ = std::move(listener); }

    const std::deque<LogLine>& captured() const { return captured_; }
    // Total number of lines ever written; with `captured()` it lets a reader
    // remember a position that survives the capture dropping old lines.
    std::size_t written() const { return written_; }
    bool Contains(std::string_view text) const;
    void ClearCapture() { captured_.clear(); }

    static constexpr std::size_t kCaptureLimit = 100000;

private:
    LogLevel level_ = LogLevel::Info;
    bool echo_ = true;
    LogFile file_;
    std::function<void(const LogLine&)> listener_;
    std::deque<LogLine> captured_;
    std::size_t written_ = 0;
};

}  // namespace furrow
