// furrow-models [DIR]: writes every model of the catalog into DIR (default
// data/models) as NAME.glb, the files the game reads. With --check it writes
// nothing and says which files differ from what the catalog makes.
#include "catalog/Catalog.h"
#include "platform/models/GltfModelFile.h"
#include "platform/text/Expected.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

// Both modes build every model in memory and share one count of problems, so a failure on one
// entry is reported and the rest still run.
int main(int argc, char** argv) {
    std::string directory = "data/models";
    bool check = false;
    // Options and the directory may come in either order; of several directories the last one
    // wins.
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--check") check = true;
        else if (word == "--help" || word == "-h") {
            std::cout << "usage: furrow-models [--check] [DIR]\n"
                         "  writes every model the game draws into DIR (data/models) as glTF binaries;\n"
                         "  --check only compares them with the files there\n";
            return 0;
        } else directory = word;
    }
    std::error_code ec;
    // Taking an error code keeps this call from throwing. The code is not read: if the directory
    // can't be made, opening each file below fails and is counted there.
    if (!check) std::filesystem::create_directories(directory, ec);
    int problems = 0, written = 0;
    for (const furrow::CatalogModel& entry : furrow::ModelCatalog()) {
        const furrow::Expected<std::string> bytes = furrow::WriteGlbModel(entry.make());
        const std::string path = directory + "/" + entry.file;
        if (!bytes) {
            std::cerr << "furrow-models: " << entry.file << ": " << bytes.error() << '\n';
            ++problems;
            continue;
        }
        if (check) {
            std::ifstream in(path, std::ios::binary);
            // The stream iterators keep whitespace and binary mode keeps line endings, so this is
            // an exact byte comparison. The extra parentheses stop the line being parsed as a
            // function declaration. A missing file reads as empty and so counts as different.
            const std::string there((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (there != *bytes) {
                std::cout << path << ": differs from what the catalog makes\n";
                ++problems;
            }
            continue;
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << *bytes;
        if (!out) {
            std::cerr << "furrow-models: " << path << ": could not be written\n";
            ++problems;
            continue;
        }
        ++written;
    }
    if (!check) std::cout << "furrow-models: " << written << " models written to " << directory << '\n';
    // With --check, a single differing file gives exit status 1, so a script can test for stale
    // models without reading the output.
    return problems == 0 ? 0 : 1;
}
