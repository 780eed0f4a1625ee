/*
 * Checks how single typed values are read when a default is involved. The first test reads each
 * type from an empty store, once with a default and once without. The second stores values equal
 * to zero and makes sure that the default does not replace them. Together they show that the
 * choice depends on whether an entry exists, not on what it holds.
 */
#include "core/StorixPlus.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace furrow::test {
namespace {

// What a read of a key that was never written gives: the caller's default
// when it passes one, else zero (false, clear, the identity rotation).
struct MissingKeyCase {
    // Both functions do their own comparison and return a bool, which lets types with nothing in
    // common share one table. The name is what identifies a failing row, since the assertion
    // itself just sees false.
    const char* name;
    std::function<bool(const PreferenceStore&)> givesTheDefault;
    std::function<bool(const PreferenceStore&)> givesZero;
};

TEST(StorixPlus, AMissingKeyReadsAsTheDefaultTheCallerGives) {
    // The defaults are non-zero, so a reader that ignored its default and returned zero would
    // fail. All rows can use the same key "K" because nothing is ever written.
    const MissingKeyCase cases[] = {
        {"bool", [](auto& s) { return StorixPlus::GetBool(s, "K", true); },
         [](auto& s) { return !StorixPlus::GetBool(s, "K"); }},
        {"colour",
         [](auto& s) {
             return StorixPlus::GetColour(s, "K", Color{1, 0.5f, 0, 1}) == Color{1, 0.5f, 0, 1};
         },
         [](auto& s) { return StorixPlus::GetColour(s, "K") == Color::clear(); }},
        {"colour32",
         [](auto& s) {
             return StorixPlus::GetColour32(s, "K", Color32{9, 8, 7, 6}) == Color32{9, 8, 7, 6};
         },
         [](auto& s) { return StorixPlus::GetColour32(s, "K") == Color32{}; }},
        {"vector2",
         [](auto& s) {
             return StorixPlus::GetVector2(s, "K", Vector2{1, -2}) == Vector2{1, -2};
         },
         [](auto& s) { return StorixPlus::GetVector2(s, "K") == Vector2{}; }},
        {"vector3",
         [](auto& s) {
             return StorixPlus::GetVector3(s, "K", Vector3{1, 2, 3}) == Vector3{1, 2, 3};
         },
         [](auto& s) { return StorixPlus::GetVector3(s, "K") == Vector3{}; }},
        {"vector4",
         [](auto& s) {
             return StorixPlus::GetVector4(s, "K", Vector4{1, 2, 3, 4}) == Vector4{1, 2, 3, 4};
         },
         [](auto& s) { return StorixPlus::GetVector4(s, "K") == Vector4{}; }},
        {"rotation",
         [](auto& s) {
             // Compared as angles with a small tolerance, because the default may pass through
             // Euler angles and back and so pick up rounding.
             const Vector3 e = StorixPlus::GetQuaternion(s, "K", Quaternion::Euler(0, 90, 0)).eulerAngles();
             return std::fabs(e.y - 90) < 1e-3f && std::fabs(e.x) < 1e-3f && std::fabs(e.z) < 1e-3f;
         },
         [](auto& s) { return StorixPlus::GetQuaternion(s, "K") == Quaternion::identity(); }},
        {"rect",
         [](auto& s) {
             return StorixPlus::GetRect(s, "K", Rect{1, 2, 3, 4}) == Rect{1, 2, 3, 4};
         },
         [](auto& s) { return StorixPlus::GetRect(s, "K") == Rect{}; }},
    };
    // Being const, the store can be passed only to functions that take it as const, so reading a
    // missing key cannot depend on writing the default back.
    const MemoryPreferenceStore empty;
    for (const MissingKeyCase& c : cases) {
        EXPECT_TRUE(c.givesTheDefault(empty)) << c.name;
        EXPECT_TRUE(c.givesZero(empty)) << c.name;
    }
}

// A stored value wins over the default, even one equal to zero.
TEST(StorixPlus, AStoredValueWinsOverTheDefault) {
    // Zero values are the hard case: a reader that took zero to mean "not stored" would return the
    // default for each of these three.
    MemoryPreferenceStore store;
    StorixPlus::SetBool(store, "Sold", false);
    StorixPlus::SetVector3(store, "At", Vector3{});
    StorixPlus::SetColour32(store, "Paint", Color32{0, 0, 0, 0});
    EXPECT_FALSE(StorixPlus::GetBool(store, "Sold", true));
    EXPECT_EQ(StorixPlus::GetVector3(store, "At", Vector3{1, 2, 3}), Vector3{});
    // Color32{} has alpha 0 as well, so it equals the stored value in all four channels.
    EXPECT_EQ(StorixPlus::GetColour32(store, "Paint", Color32{9, 9, 9, 9}), Color32{});
}

}  // namespace
}  // namespace furrow::test
