#include "platform/engine/Recorder.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/ComponentList.h"

#include <gtest/gtest.h>
#include <vector>

namespace furrow::test {
namespace {

std::vector<Component*> Contents(const ComponentList& list) {
    std::vector<Component*> out;
    for (const auto& c : list) out.push_back(c.get());
    return out;
}

// The first component lives inside the list, later ones in a block that
// grows: the order survives both moves and a removal anywhere.
TEST(ComponentList, KeepsAttachOrderAcrossGrowthAndRemoval) {
    ComponentList list;
    std::vector<Component*> added;
    for (int i = 0; i < 5; ++i) {
        auto c = std::make_unique<Recorder>();
        added.push_back(c.get());
        list.push_back(std::move(c));
        EXPECT_EQ(Contents(list), added);
    }
    list.erase_if([&](const auto& c) { return c.get() == added[0] || c.get() == added[3]; });
    EXPECT_EQ(Contents(list), (std::vector<Component*>{added[1], added[2], added[4]}));
    EXPECT_EQ(list[2].get(), added[4]);
    list.erase_if([](const auto&) { return true; });
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace furrow::test
