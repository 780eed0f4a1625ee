#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace furrow {
namespace {

namespace fs = std::filesystem;

// The game's folders, in no order: which may use which is the build's business.
const char* const kGameFolders[] = {"ads",   "autopilot", "core",    "driving", "farm",
                                    "menus", "road",      "session", "traffic"};

// A player's level file lists the components it may hold by the names its
// JSON gives them: that is the file's format, read as data, not a lookup.
const char* const kFileFormats[] = {"core/PlayerLevelFile.h", "core/PlayerLevelFile.cpp"};

bool IsFileFormat(const std::string& relative) {
    for (const char* format : kFileFormats)
        if (relative == format) return true;
    return false;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> Sources(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") files.push_back(entry.path());
    return files;
}

// A folder that names another folder's component in a string ("FindComponent(o,
// \"VehicleCameraController\")", a constant holding the name) reaches it where
// the build cannot see the edge: it must go through an interface instead.
TEST(GameFolderEdges, NoGameFolderNamesAnotherGameFoldersComponent) {
    const fs::path src = fs::path(FURROW_SOURCE_DIR) / "src";
    std::map<std::string, std::string> folderOf;  // component type -> its folder
    const std::regex registration(R"(FURROW_REGISTER\((\w+))");
    for (const char* folder : kGameFolders)
        for (const fs::path& file : Sources(src / folder)) {
            const std::string text = ReadFile(file);
            for (std::sregex_iterator m(text.begin(), text.end(), registration), end; m != end; ++m)
                folderOf[(*m)[1]] = folder;
        }
    ASSERT_GT(folderOf.count("VehicleCameraController"), 0u) << "the scan no longer finds the registrations";

    const std::regex literal(R"re("(\w+)")re");
    std::vector<std::string> edges;
    for (const char* folder : kGameFolders)
        for (const fs::path& file : Sources(src / folder)) {
            if (IsFileFormat(fs::relative(file, src).string())) continue;
            std::istringstream lines(ReadFile(file));
            std::string line;
            for (int number = 1; std::getline(lines, line); ++number)
                for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m) {
                    const auto owner = folderOf.find((*m)[1]);
                    if (owner != folderOf.end() && owner->second != folder)
                        edges.push_back(fs::relative(file, src).string() + ":" + std::to_string(number) + " names " +
                                        owner->first + " of " + owner->second + "/");
                }
        }
    EXPECT_TRUE(edges.empty()) << ::testing::PrintToString(edges);
}

}  // namespace
}  // namespace furrow
