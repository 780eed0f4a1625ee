#include "catalog/Catalog.h"
#include "platform/models/GltfModelFile.h"
#include "platform/text/Expected.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

namespace furrow {
namespace {

std::string Checked(const std::string& file) {
    std::ifstream in(std::string(FURROW_SOURCE_DIR) + "/data/models/" + file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Anyone can change a model in the tool and write them all again; a file
// edited by hand, or a tool change not written out, shows here.
TEST(ModelCatalog, RegeneratingGivesTheCheckedInFilesBitForBit) {
    const std::vector<CatalogModel> catalog = ModelCatalog();
    ASSERT_FALSE(catalog.empty());
    for (const CatalogModel& entry : catalog) {
        const Expected<std::string> made = WriteGlbModel(entry.make());
        ASSERT_TRUE(made) << entry.file << ": " << made.error();
        EXPECT_TRUE(*made == Checked(entry.file))
            << "data/models/" << entry.file << " differs from what the tool makes: run ./furrow models";
    }
}

// The frame budget of the software renderer: machines and buildings a few
// thousand triangles, field items that are drawn by the thousand a few dozen.
TEST(ModelCatalog, ModelsStayLowPolyAndNamesAreUnique) {
    const std::set<std::string> fieldItems = {"wheat.glb", "grass_tuft.glb", "meadow_tuft.glb", "windrow.glb",
                                              "sunflower.glb"};
    std::set<std::string> files;
    for (const CatalogModel& entry : ModelCatalog()) {
        EXPECT_TRUE(files.insert(entry.file).second) << entry.file << " twice";
        const Model model = entry.make();
        std::size_t triangles = 0;
        for (const ModelNode& node : model.nodes)
            if (node.mesh >= 0) triangles += model.meshes[std::size_t(node.mesh)].indices.size() / 3;
        EXPECT_LE(triangles, fieldItems.count(entry.file) ? 80u : 5000u) << entry.file;
        std::set<std::string> names;
        for (const ModelNode& node : model.nodes)
            EXPECT_TRUE(names.insert(node.name).second) << entry.file << ": node " << node.name;
    }
}

}  // namespace
}  // namespace furrow
