#pragma once

#include "platform/text/ExpectedFwd.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace furrow {

// The log file: one line per event, each "<UTC time> <level> <text>", appended
// with a single write so that two running copies never mix within a line.
// Past kRotateBytes the file becomes "<path>.1" (replacing the older one) and
// a new one starts, so the log stays bounded.
class LogFile {
public:
    static constexpr std::size_t kRotateBytes = 4 * 1024 * 1024;

    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Creates the file when missing; fails when it cannot be written.
    Expected<> Open(const std::string& path);
    bool isOpen() const { return fd_ >= 0; }
    // `level` is one word ("info", "warning", "error", "start"); a line break
    // inside `text` is written as a space, so one event stays one line.
    void Append(std::string_view level, std::string_view text);

private:
    void RotateIfFull();
    void Close();

    std::string path_;
    int fd_ = -1;
};

}  // namespace furrow
