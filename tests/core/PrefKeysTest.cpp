/*
 * Pins the exact text of the preference keys, so that editing a constant cannot silently move a
 * saved value to another key. Constants are paired with hand-typed copies of their text, and one
 * parameterised test compares the two as strings. The bonus key has a test of its own, because it
 * is built at run time from a prefix and a number and no constant holds its full text. No engine
 * or preference store takes part here.
 */
#include "core/PrefKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace furrow::test {
namespace {

// Both members are bare pointers, so a row has to use text that lives as long as the test run, as
// string literals do.
struct KeyCase {
    const char* constant;
    const char* expected;
};

// The fixture holds no state and just carries the parameter. The test wraps the constant in
// std::string because EXPECT_EQ on two const char* values would compare addresses instead of
// characters.
class PrefKeyTexts : public ::testing::TestWithParam<KeyCase> {};

// Saved profiles depend on every character of these texts.
TEST_P(PrefKeyTexts, MatchesTheStoredFormat) { EXPECT_EQ(std::string(GetParam().constant), GetParam().expected); }

namespace S = PrefKeys::Storix;

// The texts are typed out and not derived from the constant names, because some differ: RateUs is
// "Rate Us" with a space, and BonusPrefix is "BONUS_". The rows taken from S are fragments that
// are joined into one entry name, for example "StorixPlus:Vector3:" + "StorixArray:Vector3:" +
// "Gates" + "0" + "-x". Nothing lists the constants automatically, so a new key is covered once it
// gets a row here.
INSTANTIATE_TEST_SUITE_P(
    PrefKeys, PrefKeyTexts,
    ::testing::Values(
        KeyCase{PrefKeys::CurrentLevel, "CurrentLevel"}, KeyCase{PrefKeys::totalLocks, "totalLocks"},
        KeyCase{PrefKeys::InAppAllLevels, "InAppAllLevels"}, KeyCase{PrefKeys::CurrentLevelNo, "CurrentLevelNo"},
        KeyCase{PrefKeys::LevelsUnlocked, "LevelsUnlocked"}, KeyCase{PrefKeys::Coins, "Coins"},
        KeyCase{PrefKeys::UserCash, "UserCash"}, KeyCase{PrefKeys::Owned, "Owned"},
        KeyCase{PrefKeys::CurrentCarNo, "CurrentCarNo"}, KeyCase{PrefKeys::Bus2UnLocked, "Bus2UnLocked"},
        KeyCase{PrefKeys::Bus3UnLocked, "Bus3UnLocked"}, KeyCase{PrefKeys::Bus4UnLocked, "Bus4UnLocked"},
        KeyCase{PrefKeys::SelectedPlayer, "SelectedPlayer"}, KeyCase{PrefKeys::Cars, "Cars"},
        KeyCase{PrefKeys::GAME_LAST_OPENED, "GAME_LAST_OPENED"},
        KeyCase{PrefKeys::UNLOCK_ITEM_INDEX, "UNLOCK_ITEM_INDEX"}, KeyCase{PrefKeys::UNLOCK_DELAY, "UNLOCK_DELAY"},
        KeyCase{PrefKeys::BonusPrefix, "BONUS_"}, KeyCase{PrefKeys::Total_Bonus_Given, "Total_Bonus_Given"},
        KeyCase{PrefKeys::No_Ads, "No_Ads"}, KeyCase{PrefKeys::CurrentAd, "CurrentAd"},
        KeyCase{PrefKeys::CurrentNo, "CurrentNo"}, KeyCase{PrefKeys::GDRPEnable, "GDRPEnable"},
        KeyCase{PrefKeys::HideAllAds, "HideAllAds"}, KeyCase{PrefKeys::Admob, "Admob"},
        KeyCase{PrefKeys::Mediation, "Mediation"}, KeyCase{PrefKeys::AdTimer, "AdTimer"},
        KeyCase{PrefKeys::Ad31, "Ad31"}, KeyCase{PrefKeys::Mode, "Mode"},
        KeyCase{PrefKeys::Environment, "Environment"}, KeyCase{PrefKeys::DayTime, "DayTime"},
        KeyCase{PrefKeys::Traffic, "Traffic"}, KeyCase{PrefKeys::LoadNo, "LoadNo"},
        KeyCase{PrefKeys::HighScore, "HighScore"}, KeyCase{PrefKeys::RateUs, "Rate Us"},
        KeyCase{PrefKeys::EnemyDamage_Multiplier, "EnemyDamage_Multiplier"},
        KeyCase{PrefKeys::Speed_Multiplier, "Speed_Multiplier"},
        KeyCase{PrefKeys::Health_Multiplier, "Health_Multiplier"},
        KeyCase{PrefKeys::Timer_Booster, "Timer_Booster"}, KeyCase{PrefKeys::Shield_Booster, "Shield_Booster"},
        KeyCase{S::IntLength, "StorixArray:Int:L:"}, KeyCase{S::IntElement, "StorixArray:Int:"},
        KeyCase{S::FloatLength, "StorixArray:Float:L:"}, KeyCase{S::FloatElement, "StorixArray:Float:"},
        KeyCase{S::StringLength, "StorixArray:String:L:"}, KeyCase{S::StringElement, "StorixArray:String:"},
        KeyCase{S::BoolLength, "StorixArray:Bool:L:"}, KeyCase{S::BoolElement, "StorixArray:Bool:"},
        KeyCase{S::ColourLength, "StorixArray:Colour:L:"}, KeyCase{S::ColourElement, "StorixArray:Colour:"},
        KeyCase{S::Colour32Length, "StorixArray:Colour32:L:"}, KeyCase{S::Colour32Element, "StorixArray:Colour32:"},
        KeyCase{S::Vector2Length, "StorixArray:Vector2:L:"}, KeyCase{S::Vector2Element, "StorixArray:Vector2:"},
        KeyCase{S::Vector3Length, "StorixArray:Vector3:L:"}, KeyCase{S::Vector3Element, "StorixArray:Vector3:"},
        KeyCase{S::Vector4Length, "StorixArray:Vector4:L:"}, KeyCase{S::Vector4Element, "StorixArray:Vector4:"},
        KeyCase{S::QuaternionLength, "StorixArray:Quaternion:L:"},
        KeyCase{S::QuaternionElement, "StorixArray:Quaternion:"}, KeyCase{S::RectLength, "StorixArray:Rect:L:"},
        KeyCase{S::RectElement, "StorixArray:Rect:"}, KeyCase{S::PlusBool, "StorixPlus:bool:"},
        KeyCase{S::PlusColour, "StorixPlus:Colour:"}, KeyCase{S::PlusColour32, "StorixPlus:Colour32:"},
        KeyCase{S::PlusVector2, "StorixPlus:Vector2:"}, KeyCase{S::PlusVector3, "StorixPlus:Vector3:"},
        KeyCase{S::PlusVector4, "StorixPlus:Vector4:"}, KeyCase{S::QuaternionSubKey, "Quaternion:"},
        KeyCase{S::RectSubKey, "Rect:"}, KeyCase{S::SuffixR, "-r"}, KeyCase{S::SuffixG, "-g"},
        KeyCase{S::SuffixB, "-b"}, KeyCase{S::SuffixA, "-a"}, KeyCase{S::SuffixX, "-x"},
        KeyCase{S::SuffixY, "-y"}, KeyCase{S::SuffixZ, "-z"}, KeyCase{S::SuffixW, "-w"}));

// The id follows the prefix with no padding, so 4 gives "BONUS_4" and 12 gives "BONUS_12". Padding
// to two digits would orphan the flags already saved for ids below ten. Id 0 must still produce a
// digit and not the bare prefix.
TEST(PrefKeys, BonusKeyIsThePrefixAndThePlainDecimalId) {
    EXPECT_EQ(PrefKeys::BonusShown(4), "BONUS_4");
    EXPECT_EQ(PrefKeys::BonusShown(12), "BONUS_12");
    EXPECT_EQ(PrefKeys::BonusShown(0), "BONUS_0");
}

} // namespace
} // namespace furrow::test
