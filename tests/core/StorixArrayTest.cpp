/*
 * Fixes the way typed arrays are laid out in a preference store: one length entry, then one or
 * more entries per element. A table holds one case per element type, and three parameterised tests
 * run on each case: the exact entries written, the round trip, and a length whose element is
 * missing. The plain tests after it cover edge cases such as shrinking arrays, colliding keys and
 * odd stored numbers. Each test starts from its own in-memory store, so nothing carries over
 * between them.
 */
#include "core/StorixArray.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace furrow::test {
namespace {

using Entries = std::map<std::string, PrefValue>;

// Exactly these keys, with these values (floats to 1e-4).
void ExpectEntries(const PreferenceStore& store, const Entries& expected) {
    // The map yields its keys in sorted order, so this comparison also relies on store.Keys()
    // being sorted. Comparing the whole list catches surplus entries, which looking up the
    // expected keys one by one would miss.
    std::vector<std::string> keys;
    for (const auto& [key, value] : expected) keys.push_back(key);
    EXPECT_EQ(store.Keys(), keys);
    for (const auto& [key, value] : expected) {
        // The kind is checked before the value, so an int 1 stored where a float 1.0 belongs fails
        // even though the numbers agree. ASSERT leaves this function at the first wrong kind,
        // since the typed getter chosen below would then not match the entry.
        ASSERT_EQ(store.KindOf(key), KindOfValue(value)) << key;
        // The alternative held by `value` picks the getter. The tolerance matters for rotations,
        // whose angles are computed back from a quaternion and may not come out as exactly 10, 20
        // and 30.
        if (const float* f = std::get_if<float>(&value)) EXPECT_NEAR(store.GetFloat(key), *f, 1e-4f) << key;
        else if (const int32_t* i = std::get_if<int32_t>(&value)) EXPECT_EQ(store.GetInt(key), *i) << key;
        else EXPECT_EQ(store.GetString(key), std::get<std::string>(value)) << key;
    }
}

// One element type under test. The functions work on a store passed in by the test, so a case
// keeps no state and can serve all three tests. The array name inside lengthKey must match the one
// used by readMissingElement, or the read would find no length and return an empty array.
struct LayoutCase {
    const char* name;
    std::function<void(PreferenceStore&)> write;
    Entries entries;
    // Checks that reading gives back what `write` stored.
    std::function<void(const PreferenceStore&)> readBack;
    // Checks the element read when only the length entry (1) is stored.
    const char* lengthKey;
    std::function<void(const PreferenceStore&)> readMissingElement;
};
// Test names and failure messages show the case by its name.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// Each case is run once by every TEST_P below, so adding a type to the table gives it all three
// checks.
class StorixArrayLayout : public ::testing::TestWithParam<LayoutCase> {};

// Compares raw entries and does not read through StorixArray. A key changed in both the writer and
// the reader would still pass the round trip below, but it fails here.
TEST_P(StorixArrayLayout, WritesExactlyTheLengthAndElementEntries) {
    MemoryPreferenceStore store;
    GetParam().write(store);
    ExpectEntries(store, GetParam().entries);
}

// Complements the entry check: that one shows the writer is right, this one shows that the reader
// agrees with it.
TEST_P(StorixArrayLayout, ReadsBackWhatWasWritten) {
    MemoryPreferenceStore store;
    GetParam().write(store);
    GetParam().readBack(store);
}

// A length of 1 with no element entry must still give an array of one element, filled with the
// type's default. Neither an empty array nor an error is accepted, so the length entry alone
// decides the size.
TEST_P(StorixArrayLayout, LengthWithoutElementsGivesDefaultElements) {
    MemoryPreferenceStore store;
    store.SetInt(GetParam().lengthKey, 1);
    GetParam().readMissingElement(store);
}

// Compares component by component, so a quaternion and its negation, which describe the same
// rotation, count as different here. That suits its one use, where the identity is expected with w
// = 1.
void ExpectNear(Vector4 got, Vector4 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
    EXPECT_NEAR(got.w, want.w, 1e-4f);
}

// The three angles differ, so swapping two axes in the stored form would show up in the x, y and z
// entries.
const Quaternion kTurn = Quaternion::Euler(10, 20, 30);

// The last argument names each test after its case, and GoogleTest requires such names to be
// unique and free of spaces and punctuation. In the cases, the entry name is the prefix, the array
// name and the index with no separator before the index: "Ids" element 1 is
// "StorixArray:Int:Ids1".
INSTANTIATE_TEST_SUITE_P(
    StorixArray, StorixArrayLayout,
    ::testing::Values(
        LayoutCase{
            "Int",
            [](PreferenceStore& s) {
                // The negative element shows that the sign survives the round trip.
                StorixArray::SetIntArray(s, "Ids", {5, -3});
            },
            {{"StorixArray:Int:L:Ids", 2}, {"StorixArray:Int:Ids0", 5}, {"StorixArray:Int:Ids1", -3}},
            [](const PreferenceStore& s) {
                EXPECT_EQ(StorixArray::GetIntArray(s, "Ids"), (std::vector<int32_t>{5, -3}));
            },
            "StorixArray:Int:L:Ids",
            [](const PreferenceStore& s) { EXPECT_EQ(StorixArray::GetIntArray(s, "Ids"), (std::vector<int32_t>{0})); }},
        LayoutCase{"Float",
                   [](PreferenceStore& s) {
                       // Both values are exact in binary, so the equality check on reading back
                       // needs no tolerance.
                       StorixArray::SetFloatArray(s, "Speeds", {1.5f, -2.25f});
                   },
                   {{"StorixArray:Float:L:Speeds", 2},
                    {"StorixArray:Float:Speeds0", 1.5f},
                    {"StorixArray:Float:Speeds1", -2.25f}},
                   [](const PreferenceStore& s) {
                       EXPECT_EQ(StorixArray::GetFloatArray(s, "Speeds"), (std::vector<float>{1.5f, -2.25f}));
                   },
                   "StorixArray:Float:L:Speeds",
                   [](const PreferenceStore& s) {
                       EXPECT_EQ(StorixArray::GetFloatArray(s, "Speeds"), (std::vector<float>{0.0f}));
                   }},
        LayoutCase{
            "String",
            [](PreferenceStore& s) {
                // The empty string must get an entry of its own. Skipping it would still read back
                // as "", because a missing element does too, so the exact entry list is what
                // notices the difference.
                StorixArray::SetStringArray(s, "Names", {"Red Tractor", ""});
            },
            {{"StorixArray:String:L:Names", 2},
             {"StorixArray:String:Names0", std::string("Red Tractor")},
             {"StorixArray:String:Names1", std::string()}},
            [](const PreferenceStore& s) {
                EXPECT_EQ(StorixArray::GetStringArray(s, "Names"), (std::vector<std::string>{"Red Tractor", ""}));
            },
            "StorixArray:String:L:Names",
            [](const PreferenceStore& s) {
                EXPECT_EQ(StorixArray::GetStringArray(s, "Names"), (std::vector<std::string>{""}));
            }},
        LayoutCase{"Bool",
                   [](PreferenceStore& s) {
                       // Bool elements are written through the single-value format, so their
                       // entries carry two prefixes, "StorixPlus:bool:" and then
                       // "StorixArray:Bool:", and hold the ints 1 and 0. The length entry has just
                       // the array prefix.
                       StorixArray::SetBoolArray(s, "Owned", {true, false, true});
                   },
                   {{"StorixArray:Bool:L:Owned", 3},
                    {"StorixPlus:bool:StorixArray:Bool:Owned0", 1},
                    {"StorixPlus:bool:StorixArray:Bool:Owned1", 0},
                    {"StorixPlus:bool:StorixArray:Bool:Owned2", 1}},
                   [](const PreferenceStore& s) {
                       EXPECT_EQ(StorixArray::GetBoolArray(s, "Owned"), (std::vector<bool>{true, false, true}));
                   },
                   "StorixArray:Bool:L:Owned",
                   [](const PreferenceStore& s) {
                       EXPECT_EQ(StorixArray::GetBoolArray(s, "Owned"), (std::vector<bool>{false}));
                   }},
        LayoutCase{
            "Colour",
            [](PreferenceStore& s) {
                // One colour becomes four float entries with the suffixes -r, -g, -b and -a, while
                // the length counts colours and stays 1. Four different values reveal swapped
                // channels.
                StorixArray::SetColourArray(s, "Tints", {{0.1f, 0.2f, 0.3f, 0.4f}});
            },
            {{"StorixArray:Colour:L:Tints", 1},
             {"StorixPlus:Colour:StorixArray:Colour:Tints0-r", 0.1f},
             {"StorixPlus:Colour:StorixArray:Colour:Tints0-g", 0.2f},
             {"StorixPlus:Colour:StorixArray:Colour:Tints0-b", 0.3f},
             {"StorixPlus:Colour:StorixArray:Colour:Tints0-a", 0.4f}},
            [](const PreferenceStore& s) {
                EXPECT_EQ(StorixArray::GetColourArray(s, "Tints"), (std::vector<Color>{{0.1f, 0.2f, 0.3f, 0.4f}}));
            },
            "StorixArray:Colour:L:Tints",
            [](const PreferenceStore& s) {  // alpha too is 0, not opaque
                EXPECT_EQ(StorixArray::GetColourArray(s, "Tints"), (std::vector<Color>{{0, 0, 0, 0}}));
            }},
        LayoutCase{"Colour32",
                   [](PreferenceStore& s) {
                       // Unlike Colour, the channels are stored as ints from 0 to 255, so the
                       // expected values are ints and the kind check would reject floats.
                       StorixArray::SetColour32Array(s, "Paint", {{1, 2, 3, 255}});
                   },
                   {{"StorixArray:Colour32:L:Paint", 1},
                    {"StorixPlus:Colour32:StorixArray:Colour32:Paint0-r", 1},
                    {"StorixPlus:Colour32:StorixArray:Colour32:Paint0-g", 2},
                    {"StorixPlus:Colour32:StorixArray:Colour32:Paint0-b", 3},
                    {"StorixPlus:Colour32:StorixArray:Colour32:Paint0-a", 255}},
                   [](const PreferenceStore& s) {
                       EXPECT_EQ(StorixArray::GetColour32Array(s, "Paint"), (std::vector<Color32>{{1, 2, 3, 255}}));
                   },
                   "StorixArray:Colour32:L:Paint",
                   [](const PreferenceStore& s) {
                       // All four channels default to 0, alpha included, just as for Colour.
                       EXPECT_EQ(StorixArray::GetColour32Array(s, "Paint"), (std::vector<Color32>{{0, 0, 0, 0}}));
                   }},
        LayoutCase{"Vector2",
                   [](PreferenceStore& s) {
                       // The expected entries are written as 1.0f and -2.0f because a plain 1
                       // would select the int alternative of PrefValue and fail the kind check.
                       StorixArray::SetVector2Array(s, "Spots", {{1, -2}});
                   },
                   {{"StorixArray:Vector2:L:Spots", 1},
                    {"StorixPlus:Vector2:StorixArray:Vector2:Spots0-x", 1.0f},
                    {"StorixPlus:Vector2:StorixArray:Vector2:Spots0-y", -2.0f}},
                   [](const PreferenceStore& s) {
                       EXPECT_EQ(StorixArray::GetVector2Array(s, "Spots"), (std::vector<Vector2>{{1, -2}}));
                   },
                   "StorixArray:Vector2:L:Spots",
                   [](const PreferenceStore& s) {
                       EXPECT_EQ(StorixArray::GetVector2Array(s, "Spots"), (std::vector<Vector2>{{0, 0}}));
                   }},
        LayoutCase{"Vector3",
                   [](PreferenceStore& s) {
                       StorixArray::SetVector3Array(s, "Points", {{1, 2, 3}});
                   },
                   {{"StorixArray:Vector3:L:Points", 1},
                    {"StorixPlus:Vector3:StorixArray:Vector3:Points0-x", 1.0f},
                    {"StorixPlus:Vector3:StorixArray:Vector3:Points0-y", 2.0f},
                    {"StorixPlus:Vector3:StorixArray:Vector3:Points0-z", 3.0f}},
                   [](const PreferenceStore& s) {
                       EXPECT_EQ(StorixArray::GetVector3Array(s, "Points"), (std::vector<Vector3>{{1, 2, 3}}));
                   },
                   "StorixArray:Vector3:L:Points",
                   [](const PreferenceStore& s) {
                       EXPECT_EQ(StorixArray::GetVector3Array(s, "Points"), (std::vector<Vector3>{{0, 0, 0}}));
                   }},
        LayoutCase{"Vector4",
                   [](PreferenceStore& s) {
                       StorixArray::SetVector4Array(s, "Quads", {{1, 2, 3, 4}});
                   },
                   {{"StorixArray:Vector4:L:Quads", 1},
                    {"StorixPlus:Vector4:StorixArray:Vector4:Quads0-x", 1.0f},
                    {"StorixPlus:Vector4:StorixArray:Vector4:Quads0-y", 2.0f},
                    {"StorixPlus:Vector4:StorixArray:Vector4:Quads0-z", 3.0f},
                    {"StorixPlus:Vector4:StorixArray:Vector4:Quads0-w", 4.0f}},
                   [](const PreferenceStore& s) {
                       EXPECT_EQ(StorixArray::GetVector4Array(s, "Quads"), (std::vector<Vector4>{{1, 2, 3, 4}}));
                   },
                   "StorixArray:Vector4:L:Quads",
                   [](const PreferenceStore& s) {
                       EXPECT_EQ(StorixArray::GetVector4Array(s, "Quads"), (std::vector<Vector4>{{0, 0, 0, 0}}));
                   }},
        LayoutCase{"Quaternion",
                   [](PreferenceStore& s) { StorixArray::SetQuaternionArray(s, "Turns", {kTurn}); },
                   {{"StorixArray:Quaternion:L:Turns", 1},
                    {"StorixPlus:Vector3:Quaternion:StorixArray:Quaternion:Turns0-x", 10.0f},
                    {"StorixPlus:Vector3:Quaternion:StorixArray:Quaternion:Turns0-y", 20.0f},
                    {"StorixPlus:Vector3:Quaternion:StorixArray:Quaternion:Turns0-z", 30.0f}},
                   [](const PreferenceStore& s) {
                       // A rotation is stored as its Euler angles in degrees, under a Vector3
                       // entry, and rebuilt from them on reading. Rounding on the way rules out an
                       // exact match, so the test measures the angle between the two rotations
                       // instead.
                       const auto turns = StorixArray::GetQuaternionArray(s, "Turns");
                       // ASSERT returns from the lambda when the size is wrong, so turns[0] below
                       // is not read from an empty vector.
                       ASSERT_EQ(turns.size(), 1u);
                       EXPECT_LT(Quaternion::Angle(turns[0], kTurn), 0.01f);
                   },
                   "StorixArray:Quaternion:L:Turns",
                   [](const PreferenceStore& s) {
                       const auto turns = StorixArray::GetQuaternionArray(s, "Turns");
                       ASSERT_EQ(turns.size(), 1u);
                       // Missing angles read as 0, 0, 0, which is the identity rotation with w =
                       // 1. Four zero components would not be a valid rotation.
                       ExpectNear({turns[0].x, turns[0].y, turns[0].z, turns[0].w}, {0, 0, 0, 1});
                   }},
        LayoutCase{"Rect",
                   [](PreferenceStore& s) {
                       // A rect travels as a Vector4, with the width in -z and the height in -w.
                       // The four numbers differ, so exchanging position and size would be
                       // noticed.
                       StorixArray::SetRectArray(s, "Areas", {{1, 2, 30, 40}});
                   },
                   {{"StorixArray:Rect:L:Areas", 1},
                    {"StorixPlus:Vector4:Rect:StorixArray:Rect:Areas0-x", 1.0f},
                    {"StorixPlus:Vector4:Rect:StorixArray:Rect:Areas0-y", 2.0f},
                    {"StorixPlus:Vector4:Rect:StorixArray:Rect:Areas0-z", 30.0f},
                    {"StorixPlus:Vector4:Rect:StorixArray:Rect:Areas0-w", 40.0f}},
                   [](const PreferenceStore& s) {
                       EXPECT_EQ(StorixArray::GetRectArray(s, "Areas"), (std::vector<Rect>{{1, 2, 30, 40}}));
                   },
                   "StorixArray:Rect:L:Areas",
                   [](const PreferenceStore& s) {
                       EXPECT_EQ(StorixArray::GetRectArray(s, "Areas"), (std::vector<Rect>{{0, 0, 0, 0}}));
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// With no length entry the length counts as 0. One element type with a single entry and one with
// four stand for the rest.
TEST(StorixArray, NeverWrittenKeyReadsAsEmpty) {
    MemoryPreferenceStore store;
    EXPECT_TRUE(StorixArray::GetBoolArray(store, "Owned").empty());
    EXPECT_TRUE(StorixArray::GetRectArray(store, "Owned").empty());
}

// Writing a shorter array lowers the length but does not delete the entries beyond it. Here five
// elements shrink to two: elements 2, 3 and 4 stay in the store, and the reader stops before them.
TEST(StorixArray, ShorterArrayLeavesTheSurplusEntriesUnread) {
    MemoryPreferenceStore store;
    StorixArray::SetBoolArray(store, "Owned", {true, true, true, true, true});
    StorixArray::SetBoolArray(store, "Owned", {false, true});
    EXPECT_EQ(StorixArray::GetBoolArray(store, "Owned"), (std::vector<bool>{false, true}));
    EXPECT_EQ(store.GetInt("StorixArray:Bool:L:Owned"), 2);
    // The default of -1 tells a missing entry from a stored one, so a result of 1 proves that the
    // old true value is still there.
    for (const char* surplus : {"StorixPlus:bool:StorixArray:Bool:Owned2", "StorixPlus:bool:StorixArray:Bool:Owned3",
                                "StorixPlus:bool:StorixArray:Bool:Owned4"})
        EXPECT_EQ(store.GetInt(surplus, -1), 1) << surplus;
}

// The stored 7 reads as false, the stored 1 as true, and the third element, which has no entry, as
// false. This is stricter than the booster flags of _DataManager, where any value but 0 is true.
TEST(StorixArray, BoolElementIsTrueOnlyForOne) {
    MemoryPreferenceStore store;
    store.SetInt("StorixArray:Bool:L:Owned", 3);
    store.SetInt("StorixPlus:bool:StorixArray:Bool:Owned0", 7);
    store.SetInt("StorixPlus:bool:StorixArray:Bool:Owned1", 1);
    EXPECT_EQ(StorixArray::GetBoolArray(store, "Owned"), (std::vector<bool>{false, true, false}));
}

// Because no separator stands between the array name and the index, two arrays can share entries.
// This pins that behaviour, since adding a separator would change the names of entries already
// saved.
TEST(StorixArray, KeyEndingInADigitRunsIntoTheIndex) {
    MemoryPreferenceStore store;
    // Thirteen elements are needed for index 12 to exist. The second write then puts 10, 11 and 12
    // into the entries ending in A10, A11 and A12, which overwrites the zeros of elements 10 to 12
    // of "A".
    StorixArray::SetIntArray(store, "A", std::vector<int32_t>(13, 0));
    StorixArray::SetIntArray(store, "A1", {10, 11, 12});
    // "A" element 12 and "A1" element 2 share the entry "StorixArray:Int:A12".
    EXPECT_EQ(StorixArray::GetIntArray(store, "A")[12], 12);
}

// The stored 263 is 256 + 7, so keeping the low byte gives 7. Clamping to the range would give 255
// instead. The other three channels have no entries and are not looked at.
TEST(StorixArray, Colour32ComponentIsCutToItsLowByte) {
    MemoryPreferenceStore store;
    store.SetInt("StorixArray:Colour32:L:Paint", 1);
    store.SetInt("StorixPlus:Colour32:StorixArray:Colour32:Paint0-r", 256 + 7);
    EXPECT_EQ(StorixArray::GetColour32Array(store, "Paint")[0].r, 7);
}

// A negative length is treated like 0. Turned into an unsigned size, -4 would become a huge
// element count.
TEST(StorixArray, NegativeLengthReadsAsEmpty) {
    MemoryPreferenceStore store;
    store.SetInt("StorixArray:Int:L:Ids", -4);
    EXPECT_TRUE(StorixArray::GetIntArray(store, "Ids").empty());
}

}  // namespace
}  // namespace furrow::test
