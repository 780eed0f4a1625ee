#pragma once

#include <string>

namespace furrow::PrefKeys {

// Every key the game keeps in the preference store. These texts are the saved
// format of existing profiles: never change a character (case and the blank
// in "Rate Us" included). Code names keys from here, never by a second literal.

// --- level progression ----------------------------------------------------------
inline constexpr const char* CurrentLevel = "CurrentLevel";
inline constexpr const char* totalLocks = "totalLocks";
inline constexpr const char* InAppAllLevels = "InAppAllLevels";
inline constexpr const char* CurrentLevelNo = "CurrentLevelNo";
inline constexpr const char* LevelsUnlocked = "LevelsUnlocked";
// Bit n set: level n has been completed at least once (level selection marks it).
inline constexpr const char* CompletedLevels = "CompletedLevels";
// Our own: the file name (without .json) of the player's level that level 0 plays.
inline constexpr const char* PlayerLevel = "PlayerLevel";

// --- currency ----------------------------------------------------------------------
inline constexpr const char* Coins = "Coins";
inline constexpr const char* UserCash = "UserCash";

// --- vehicles ------------------------------------------------------------------------
inline constexpr const char* Owned = "Owned";  // bool array, see Storix below
inline constexpr const char* CurrentCarNo = "CurrentCarNo";
inline constexpr const char* Bus2UnLocked = "Bus2UnLocked";
inline constexpr const char* Bus3UnLocked = "Bus3UnLocked";
inline constexpr const char* Bus4UnLocked = "Bus4UnLocked";
inline constexpr const char* SelectedPlayer = "SelectedPlayer";
inline constexpr const char* Cars = "Cars";

// --- daily bonus ---------------------------------------------------------------------
inline constexpr const char* GAME_LAST_OPENED = "GAME_LAST_OPENED";
inline constexpr const char* UNLOCK_ITEM_INDEX = "UNLOCK_ITEM_INDEX";
inline constexpr const char* UNLOCK_DELAY = "UNLOCK_DELAY";
inline constexpr const char* BonusPrefix = "BONUS_";
inline constexpr const char* Total_Bonus_Given = "Total_Bonus_Given";

// "BONUS_" and the id in plain decimal: bonus 4 is "BONUS_4".
inline std::string BonusShown(int bonusId) { return BonusPrefix + std::to_string(bonusId); }

// --- ads and consent -------------------------------------------------------------
inline constexpr const char* No_Ads = "No_Ads";
inline constexpr const char* CurrentAd = "CurrentAd";
inline constexpr const char* CurrentNo = "CurrentNo";
inline constexpr const char* GDRPEnable = "GDRPEnable";
inline constexpr const char* HideAllAds = "HideAllAds";
inline constexpr const char* Admob = "Admob";
inline constexpr const char* Mediation = "Mediation";
inline constexpr const char* AdTimer = "AdTimer";
inline constexpr const char* Ad31 = "Ad31";

// --- menu selections -------------------------------------------------------------
inline constexpr const char* Mode = "Mode";
inline constexpr const char* Environment = "Environment";
inline constexpr const char* DayTime = "DayTime";
inline constexpr const char* Traffic = "Traffic";

// --- profile fields without users ---------------------------------------------------
inline constexpr const char* LoadNo = "LoadNo";
inline constexpr const char* HighScore = "HighScore";
inline constexpr const char* RateUs = "Rate Us";
inline constexpr const char* EnemyDamage_Multiplier = "EnemyDamage_Multiplier";
inline constexpr const char* Speed_Multiplier = "Speed_Multiplier";
inline constexpr const char* Health_Multiplier = "Health_Multiplier";
inline constexpr const char* Timer_Booster = "Timer_Booster";
inline constexpr const char* Shield_Booster = "Shield_Booster";

// --- typed arrays ----------------------------------------------------------------------
// An array under key K keeps its length under the length prefix + K and
// element i under the element prefix + K + i (no separator: keys ending in a
// digit run into the index). Composite elements spread over several entries
// under a StorixPlus prefix + element key + a component suffix.
namespace Storix {

inline constexpr const char* IntLength = "StorixArray:Int:L:";
inline constexpr const char* IntElement = "StorixArray:Int:";
inline constexpr const char* FloatLength = "StorixArray:Float:L:";
inline constexpr const char* FloatElement = "StorixArray:Float:";
inline constexpr const char* StringLength = "StorixArray:String:L:";
inline constexpr const char* StringElement = "StorixArray:String:";
inline constexpr const char* BoolLength = "StorixArray:Bool:L:";
inline constexpr const char* BoolElement = "StorixArray:Bool:";
inline constexpr const char* ColourLength = "StorixArray:Colour:L:";
inline constexpr const char* ColourElement = "StorixArray:Colour:";
inline constexpr const char* Colour32Length = "StorixArray:Colour32:L:";
inline constexpr const char* Colour32Element = "StorixArray:Colour32:";
inline constexpr const char* Vector2Length = "StorixArray:Vector2:L:";
inline constexpr const char* Vector2Element = "StorixArray:Vector2:";
inline constexpr const char* Vector3Length = "StorixArray:Vector3:L:";
inline constexpr const char* Vector3Element = "StorixArray:Vector3:";
inline constexpr const char* Vector4Length = "StorixArray:Vector4:L:";
inline constexpr const char* Vector4Element = "StorixArray:Vector4:";
inline constexpr const char* QuaternionLength = "StorixArray:Quaternion:L:";
inline constexpr const char* QuaternionElement = "StorixArray:Quaternion:";
inline constexpr const char* RectLength = "StorixArray:Rect:L:";
inline constexpr const char* RectElement = "StorixArray:Rect:";

inline constexpr const char* PlusBool = "StorixPlus:bool:";
inline constexpr const char* PlusColour = "StorixPlus:Colour:";
inline constexpr const char* PlusColour32 = "StorixPlus:Colour32:";
inline constexpr const char* PlusVector2 = "StorixPlus:Vector2:";
inline constexpr const char* PlusVector3 = "StorixPlus:Vector3:";
inline constexpr const char* PlusVector4 = "StorixPlus:Vector4:";
// Rotations are kept as their Euler angles, rectangles as (x, y, width, height),
// under these sub-keys of the vector entries.
inline constexpr const char* QuaternionSubKey = "Quaternion:";
inline constexpr const char* RectSubKey = "Rect:";

inline constexpr const char* SuffixR = "-r";
inline constexpr const char* SuffixG = "-g";
inline constexpr const char* SuffixB = "-b";
inline constexpr const char* SuffixA = "-a";
inline constexpr const char* SuffixX = "-x";
inline constexpr const char* SuffixY = "-y";
inline constexpr const char* SuffixZ = "-z";
inline constexpr const char* SuffixW = "-w";

}  // namespace Storix

}  // namespace furrow::PrefKeys
