/*
 * Reading goes through layers: ReadTextFile fetches a bounded regular file, ParseJson checks
 * nesting before building the document, and ParseJsonObject adds the demand for an object at the
 * top. Errors travel back as worded results, and LoadJsonFiles gathers them across a directory so
 * one bad file does not stop the rest. Writing takes the opposite route, filling a temporary file
 * that replaces the target only once its contents are complete. The last two functions help
 * callers check a parsed value and quote it in messages.
 */
#include "platform/engine/settings/DataFiles.h"

#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace furrow {

namespace {

// Follows the parse with the path of the container being read, and stops it
// at the first one nested too deeply.
class NestingWatch final : public nlohmann::json_sax<nlohmann::json> {
public:
    // Set only when the depth limit stopped the parse, which tells that case apart from malformed
    // text.
    std::optional<std::string> tooDeep;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool key(string_t& name) override {
        key_ = name;
        return true;
    }
    bool start_object(std::size_t) override { return Open(false); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // Returning false ends the parse and leaves tooDeep empty; ParseJson's second pass then words
    // the syntax error.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // Enough of the path to find the place; a path 257 levels deep is no help.
    static constexpr std::size_t kShownLevels = 8;

    struct Level {
        std::string segment;  // how the parent names this container
        bool array = false;
        std::size_t next = 0;  // index of the next element of an array
    };

    // Names the value about to be read and, inside an array, moves on to the next index, so it
    // must run exactly once per value. In {"clips":[1,{"x":[]}]} the innermost array is reached
    // through "clips", "[1]" and ".x". The root has no name, and a key directly under it gets no
    // leading dot.
    std::string Segment() {
        if (levels_.empty()) return {};
        Level& parent = levels_.back();
        if (parent.array) return "[" + std::to_string(parent.next++) + "]";
        return levels_.size() == 1 ? key_ : "." + key_;
    }
    bool Value() {
        // The result is dropped, but the call still counts this value as an array element.
        Segment();
        return true;
    }
    bool Open(bool array) {
        std::string segment = Segment();
        if (levels_.size() == kMaxJsonNesting) {
            std::string path;
            // Starts at 1 because level 0 is the root, whose segment is empty. With more than
            // eight levels open, the refused container's own name gives way to "...".
            for (std::size_t i = 1; i < levels_.size() && i <= kShownLevels; ++i) path += levels_[i].segment;
            path += levels_.size() > kShownLevels ? "..." : segment;
            if (path.empty()) path = "(top level)";
            tooDeep = path + ": nested too deeply (more than " + std::to_string(kMaxJsonNesting) + " levels)";
            return false;
        }
        levels_.push_back({std::move(segment), array, 0});
        return true;
    }
    bool Close() {
        levels_.pop_back();
        return true;
    }

    std::vector<Level> levels_;
    std::string key_;
};

}  // namespace

// This pass builds no document, so depth is judged before any nested values are created. Malformed
// text passes here unless it exceeds the limit before its error.
Expected<> CheckNesting(std::string_view text) {
    NestingWatch watch;
    nlohmann::json::sax_parse(text.begin(), text.end(), &watch);
    if (watch.tooDeep) return Fail(std::move(*watch.tooDeep));
    return {};
}

// An empty optional means the directory is absent, while an empty vector means it holds no
// matching entries. The extension test is case-sensitive.
std::optional<std::vector<std::string>> JsonFilesIn(const std::string& directory) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(directory, error)) return std::nullopt;
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(directory, error))
        if (entry.path().extension() == ".json") files.push_back(entry.path().string());
    // Directory iteration has no specified order; sorting gives the same load order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

Expected<void, Faults> LoadJsonFiles(
    const std::string& directory, std::string_view what,
    const std::function<Expected<void, Faults>(std::string_view text, const std::string& file)>& load) {
    const std::string prefix = std::string(what) + ": ";
    const auto files = JsonFilesIn(directory);
    if (!files) return Faults{prefix + directory + ": no such directory; no clips loaded"};
    Faults faults;
    for (const std::string& file : *files) {
        const Expected<std::string> text = ReadTextFile(file);
        if (!text) {
            faults.push_back(prefix + file + ": " + text.error());
            continue;
        }
        // The callback's faults are added as they are, without the prefix, so it must name the
        // file itself. Any fault makes the overall result a failure, though other files may
        // already have been loaded.
        const Expected<void, Faults> read = load(*text, file);
        faults.insert(faults.end(), read.faults().begin(), read.faults().end());
    }
    if (!faults.empty()) return faults;
    return {};
}

namespace {

std::string Reason(int error) { return std::strerror(error); }

// Closes a descriptor however the function using it returns.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() { Close(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }
    // 0, or the errno of a close that failed (a write the kernel could not finish).
    int Close() {
        // The descriptor is cleared before closing, so the destructor or a second call does
        // nothing and cannot close a number the system has since reused.
        const int fd = std::exchange(fd_, -1);
        return fd >= 0 && ::close(fd) != 0 ? errno : 0;
    }

private:
    int fd_;
};

const char* NotRegular(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a FIFO, not a regular file";
    if (S_ISSOCK(mode)) return "is a socket, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
    return "is not a regular file";
}

// Shifting right by 20 divides the byte limit by 1048576 to give MiB.
std::string TooBig() {
    return "is larger than " + std::to_string(kMaxReadFileBytes >> 20) + " MiB, more than any file the game reads";
}

// nlohmann's own words, without its "[json.exception.parse_error.101] " tag
// and cut short: it quotes the last token read, which may be a whole file.
std::string ParseReason(const nlohmann::json::exception& e) {
    constexpr std::size_t kLongest = 160;
    std::string reason = e.what();
    if (const std::size_t tagEnd = reason.find("] "); reason.starts_with("[json.") && tagEnd != std::string::npos)
        reason.erase(0, tagEnd + 2);
    if (reason.size() > kLongest) reason = reason.substr(0, kLongest) + "...";
    // Control characters from the quoted input become question marks, keeping the message on one
    // line.
    for (char& c : reason)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return reason;
}

}  // namespace

Expected<std::string> ReadTextFile(const std::string& path) {
    // Without O_NONBLOCK opening a FIFO waits for a writer; a regular file ignores it.
    OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.fd() < 0) return Fail("cannot be read: " + Reason(errno));
    struct stat info {};
    // Checking the open descriptor, not the path, ensures that the file examined is the one read
    // even if the path is replaced meanwhile.
    if (::fstat(file.fd(), &info) != 0) return Fail("cannot be read: " + Reason(errno));
    if (!S_ISREG(info.st_mode)) return Fail(NotRegular(info.st_mode));
    if (std::uintmax_t(info.st_size) > kMaxReadFileBytes) return Fail(TooBig());
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.fd(), buffer, sizeof buffer);
        // A signal interrupted the call before any data arrived, so it is simply retried.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Fail("cannot be read: " + Reason(errno));
        if (got == 0) return text;
        // A file still growing past the cap is refused as well.
        if (text.size() + std::size_t(got) > kMaxReadFileBytes) return Fail(TooBig());
        text.append(buffer, std::size_t(got));
    }
}

Expected<nlohmann::json> ParseJson(std::string_view text) {
    // The nesting check must come first, since the full parse below sets no depth limit of its
    // own.
    if (Expected<> nesting = CheckNesting(text); !nesting) return nesting.failure();
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        return Fail("malformed JSON: " + ParseReason(e));
    }
}

Expected<nlohmann::json> ParseJsonObject(std::string_view text) {
    Expected<nlohmann::json> document = ParseJson(text);
    // Text such as "[1]" is valid JSON but refused here; a parse failure passes through with its
    // own reason.
    if (document && !document->is_object()) return Fail("the top level is not a JSON object");
    return document;
}

Expected<nlohmann::json> ReadJsonFile(const std::string& path) {
    const Expected<std::string> text = ReadTextFile(path);
    if (!text) return text.failure();
    return ParseJsonObject(*text);
}

// The order matters: write, set permissions, flush, close, then rename. Readers of the path
// therefore see the old contents or the complete new ones, and a failure before the rename leaves
// the target as it was.
Expected<> WriteFileAtomically(const std::string& path, std::string_view text) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    const auto failed = [&](const std::string& reason) {
        return Fail(Quoted(path) + " cannot be written: " + reason +
                    (replacing ? "; the old file is kept" : "; no file was made"));
    };
    if (replacing && !S_ISREG(old.st_mode)) return failed(NotRegular(old.st_mode));

    // The temporary file shares the target's folder because rename cannot cross file systems.
    // mkostemp overwrites the six X characters in place, so this string afterwards holds the real
    // name needed for the rename or removal.
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    OpenFile file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.fd() < 0) return failed(Reason(errno));
    // The error number arrives by value because closing and unlinking may change errno. Closing
    // again after a failed close does nothing.
    const auto abandon = [&](int error) {
        file.Close();
        ::unlink(temporary.c_str());
        return failed(Reason(error));
    };
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t wrote = ::write(file.fd(), text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) return abandon(errno);
        // A write may accept fewer bytes than asked; the loop continues from the first one not yet
        // written.
        done += std::size_t(wrote);
    }
    // The replaced file's permissions stay; a new one is the user's to read.
    if (::fchmod(file.fd(), replacing ? old.st_mode & 07777 : 0644) != 0) return abandon(errno);
    // Flushed before the rename, so that a crash cannot leave the new name pointing at contents
    // that had not reached the disk.
    if (::fsync(file.fd()) != 0) return abandon(errno);
    if (const int error = file.Close(); error != 0) return abandon(error);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return abandon(errno);
    // The rename itself reaches the disk with the folder's entry.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

std::optional<std::int64_t> WholeNumberIn(const nlohmann::json& value, std::int64_t min, std::int64_t max) {
    // The test is on the stored type, so 3.0 is refused although its value is whole.
    if (!value.is_number_integer()) return std::nullopt;
    // An unsigned number past int64 would read back negative: it is out of range anyway.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(max)) return std::nullopt;
    const std::int64_t number = value.get<std::int64_t>();
    if (number < min || number > max) return std::nullopt;
    return number;
}

std::string JsonExcerpt(const nlohmann::json& value) {
    constexpr std::size_t kLongest = 60;
    // Invalid UTF-8 is replaced, where the default handler would throw while a message is being
    // built.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Keeping 57 bytes and adding three dots makes exactly 60.
    if (text.size() > kLongest) text = text.substr(0, kLongest - 3) + "...";
    return text;
}

}  // namespace furrow
