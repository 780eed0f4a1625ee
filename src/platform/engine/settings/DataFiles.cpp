#include "platform/engine/settings/DataFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace furrow {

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

} // namespace furrow
