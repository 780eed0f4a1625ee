#include "platform/engine/settings/DataFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace furrow {

namespace {

// Follows the parse with the path of the container being read, and stops it
// at the first one nested too deeply.
class NestingWatch final : public nlohmann::json_sax<nlohmann::json> {
public:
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
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // Enough of the path to find the place; a path 257 levels deep is no help.
    static constexpr std::size_t kShownLevels = 8;

    struct Level {
        std::string segment;  // how the parent names this container
        bool array = false;
        std::size_t next = 0;  // index of the next element of an array
    };

    std::string Segment() {
        if (levels_.empty()) return {};
        Level& parent = levels_.back();
        if (parent.array) return "[" + std::to_string(parent.next++) + "]";
        return levels_.size() == 1 ? key_ : "." + key_;
    }
    bool Value() {
        Segment();
        return true;
    }
    bool Open(bool array) {
        std::string segment = Segment();
        if (levels_.size() == kMaxJsonNesting) {
            std::string path;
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

std::optional<std::string> FindTooDeepNesting(std::string_view text) {
    NestingWatch watch;
    nlohmann::json::sax_parse(text.begin(), text.end(), &watch);
    return watch.tooDeep;
}

std::optional<std::vector<std::string>> JsonFilesIn(const std::string& directory) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(directory, error)) return std::nullopt;
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(directory, error))
        if (entry.path().extension() == ".json") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

Expected<std::string> ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(std::string("cannot be read (") + std::strerror(errno) + ")");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Expected<nlohmann::json> ParseJsonObject(std::string_view text) {
    if (std::optional<std::string> tooDeep = FindTooDeepNesting(text)) return Fail(std::move(*tooDeep));
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // Drop nlohmann's "[json.exception.parse_error.101] " tag: the reason is what matters.
        std::string reason = e.what();
        if (const std::size_t tagEnd = reason.find("] "); reason.starts_with("[json.") && tagEnd != std::string::npos)
            reason.erase(0, tagEnd + 2);
        return Fail(std::move(reason));
    }
    if (!document.is_object()) return Fail("the top level is not a JSON object");
    return document;
}

}  // namespace furrow
