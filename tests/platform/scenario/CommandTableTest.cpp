#include "platform/scenario/CommandTable.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

const Command* Named(const CommandTable& table, const std::vector<std::string>& words) {
    std::size_t nameWords = 0;
    return table.Find(words, nameWords);
}

void Nothing(ScenarioSession&, const CommandArgs&) {}

// A family of this file, as a later one (vehicle controls, ad services) joins
// the table: a placeholder of its own, a real command, and a placeholder for
// a name the standard families already carry out.
void AddTestCommands(CommandTable& table) {
    table.AddPlaceholder({"test-soon", "test-soon (placeholder)", 0, 0, Nothing});
    table.Add({"test-soon", "test-soon", 0, 0, Nothing});
    table.Add({"test-now", "test-now", 0, 0, Nothing});
    table.AddPlaceholder({"frames", "frames (placeholder)", 1, 1, Nothing});
}

const CommandFamily kTestCommands(AddTestCommands);

TEST(ScenarioCommandTable, AFamilyJoinsFromItsOwnFileAndRealCommandsWinOverPlaceholders) {
    const CommandTable table = CommandTable::Standard();
    ASSERT_NE(Named(table, {"test-now"}), nullptr);
    EXPECT_EQ(Named(table, {"test-soon"})->usage, "test-soon");
    EXPECT_EQ(Named(table, {"frames", "3"})->usage, "frames N");
    EXPECT_EQ(Named(table, {"expect", "value"})->name, "expect value");
    EXPECT_TRUE(table.IsFamily("expect"));
    EXPECT_EQ(Named(table, {"fly"}), nullptr);
}

}  // namespace
}  // namespace furrow
