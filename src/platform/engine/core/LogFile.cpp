#include "platform/engine/core/LogFile.h"

#include "platform/text/Expected.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace furrow {

namespace {

std::string UtcTimestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", int(millis));
    return text;
}

}  // namespace

LogFile::~LogFile() { Close(); }

void LogFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

Expected<> LogFile::Open(const std::string& path) {
    Close();
    path_ = path;
    fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) return Fail(std::strerror(errno));
    RotateIfFull();
    return {};
}

void LogFile::Append(std::string_view level, std::string_view text) {
    if (fd_ < 0) return;
    RotateIfFull();
    std::string line = UtcTimestamp();
    line.reserve(line.size() + level.size() + text.size() + 3);
    line.append(" ").append(level).append(" ").append(text);
    std::replace(line.begin(), line.end(), '\n', ' ');
    line.push_back('\n');
    // O_APPEND and one write per line: another copy's lines land before or after, never inside.
    std::size_t done = 0;
    while (done < line.size()) {
        const ssize_t wrote = ::write(fd_, line.data() + done, line.size() - done);
        if (wrote <= 0) return;
        done += std::size_t(wrote);
    }
}

// Under a lock, so that of two copies only one moves the full file aside; the
// other finds the name taken by a new file and simply reopens it.
void LogFile::RotateIfFull() {
    struct stat current {};
    if (::fstat(fd_, &current) != 0 || std::size_t(current.st_size) < kRotateBytes) return;
    if (::flock(fd_, LOCK_EX) != 0) return;
    struct stat named {};
    const bool stillNamed =
        ::stat(path_.c_str(), &named) == 0 && named.st_ino == current.st_ino && named.st_dev == current.st_dev;
    if (stillNamed) std::rename(path_.c_str(), (path_ + ".1").c_str());
    ::flock(fd_, LOCK_UN);
    const int fresh = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fresh < 0) return;  // keep writing where we were rather than lose lines
    ::close(fd_);
    fd_ = fresh;
}

}  // namespace furrow
