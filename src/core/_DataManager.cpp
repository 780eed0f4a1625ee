/*
 * Gives the game one run-wide profile of progress, coins, upgrades, boosters and bonuses, held
 * entirely in the preference store. Nothing is cached: every getter reads its entry afresh and
 * every setter writes straight through. Setters follow one of two paths, WriteFlushed, which saves
 * at once, or Write, which leaves saving to a later Save. Other components reach the object
 * through Instance or For, and both can return null, so callers have to check.
 */
#include "core/_DataManager.h"

#include "core/RunSingleton.h"
#include "core/StorixArray.h"
#include "platform/engine/Engine.h"
#include "platform/engine/core/InstanceSlot.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/prefs/PreferenceStore.h"

namespace furrow {

_DataManager* _DataManager::Instance(Engine& engine) { return InstanceOf<_DataManager>(engine); }

// Looks the profile up through the asker's engine and, when there is none, logs under the asker's
// type name. The step text is used only in that warning; skipping the step is up to the caller,
// who must test the result.
_DataManager* _DataManager::For(const Component& asker, std::string_view step) {
    _DataManager* profile = Instance(asker.engine());
    if (profile == nullptr)
        asker.log().Warning(std::string(asker.TypeName()) + ": no profile in this run; " + std::string(step) +
                            " skipped");
    return profile;
}

// The boot scene made the profile for the whole run; later copies go.
void _DataManager::Awake() { KeepFirstInstance(engine(), *this); }

// Can be const and still hand out a writable store, because the store belongs to the engine and
// not to this object.
PreferenceStore& _DataManager::store() const { return engine().prefs(); }
// An entry that was never written reads as 0, so 0 cannot be told apart from unset.
int _DataManager::Read(const std::string& key) const { return store().GetInt(key, 0); }
// Does not call Save, so a caller that needs the value on disk right away has to flush the store
// itself.
void _DataManager::Write(const std::string& key, int value) { store().SetInt(key, value); }

// Save must follow SetInt, or the new value would not be part of what is flushed.
void _DataManager::WriteFlushed(const std::string& key, int value) {
    store().SetInt(key, value);
    store().Save();
}

// The key is a registered field read at call time, not a constant. If its text changes, the value
// saved under the old key is no longer found.
int _DataManager::CurrentLevelNo() const { return Read(_currentLevelNoPrefKey); }
void _DataManager::SetCurrentLevelNo(int value) { WriteFlushed(_currentLevelNoPrefKey, value); }
int _DataManager::CurrentNo() const { return Read(_currentNoPrefKey); }
void _DataManager::SetCurrentNo(int value) { WriteFlushed(_currentNoPrefKey, value); }
int _DataManager::loadNo() const { return Read(_loadNoPrefKey); }
void _DataManager::SetLoadNo(int value) { WriteFlushed(_loadNoPrefKey, value); }
int _DataManager::CurrentAd() const { return Read(_currentAdPrefKey); }
void _DataManager::SetCurrentAd(int value) { WriteFlushed(_currentAdPrefKey, value); }
int _DataManager::HighScore() const { return Read(_highScorePref); }
// Stores whatever it is given, even a lower score; comparing with HighScore() first is the
// caller's job.
void _DataManager::SetHighScore(int value) { WriteFlushed(_highScorePref, value); }
int _DataManager::CurrentCarNo() const { return Read(_currentCarNoPrefKey); }
void _DataManager::SetCurrentCarNo(int value) { WriteFlushed(_currentCarNoPrefKey, value); }
int _DataManager::LevelsUnlocked() const { return Read(_levelsUnlockedPrefKey); }

void _DataManager::SetLevelsUnlocked(int value) {
    // Progress only goes up. With 5 stored, a call with 3 or 5 neither writes nor flushes, while 6
    // does both. As an unset entry reads as 0, zero and negative values are never stored.
    if (value > Read(_levelsUnlockedPrefKey)) WriteFlushed(_levelsUnlockedPrefKey, value);
}

int _DataManager::RateUs() const { return Read(_rateUsPrefsKey); }
void _DataManager::SetRateUs(int value) { WriteFlushed(_rateUsPrefsKey, value); }

int _DataManager::EnemyDamage_Multiplier() const { return Read(ENEMYDAMAGE_MULTIPLIER_PREFS); }
// From here down the setters do not flush, unlike the progress setters above.
void _DataManager::SetEnemyDamage_Multiplier(int value) { Write(ENEMYDAMAGE_MULTIPLIER_PREFS, value); }
int _DataManager::Speed_Multiplier() const { return Read(SPEED_MULTIPLIER_PREFS); }
void _DataManager::SetSpeed_Multiplier(int value) { Write(SPEED_MULTIPLIER_PREFS, value); }
int _DataManager::Health_Multiplier() const { return Read(HEALTH_MULTIPLIER_PREFS); }
void _DataManager::SetHealth_Multiplier(int value) { Write(HEALTH_MULTIPLIER_PREFS, value); }
// Any nonzero value counts as on. This is a plain int entry, not a StorixPlus bool, so the two
// must not be mixed for one key.
bool _DataManager::UseTimeBooster() const { return Read(USE_TIMERBOOSTER_PREFS) != 0; }
void _DataManager::SetUseTimeBooster(bool value) { Write(USE_TIMERBOOSTER_PREFS, value ? 1 : 0); }
bool _DataManager::UseShieldBooster() const { return Read(USE_SHIELDBOOSTER_PREFS) != 0; }
void _DataManager::SetUseShieldBooster(bool value) { Write(USE_SHIELDBOOSTER_PREFS, value ? 1 : 0); }
int _DataManager::Coins() const { return Read(COINS_PREFS); }
// Sets the total and does not add to it, with no range check. To award 20 to a player who has 50,
// the caller reads Coins() and passes 70.
void _DataManager::SetCoins(int value) { Write(COINS_PREFS, value); }
int _DataManager::Cars() const { return Read(CARS_PREFS); }
void _DataManager::SetCars(int value) { Write(CARS_PREFS, value); }

// Returns an empty vector until something has been saved, so check the size before indexing. Each
// call rebuilds the vector from the store, and changing the copy saves nothing.
std::vector<bool> _DataManager::currentPlayer() const { return StorixArray::GetBoolArray(store(), BuyPlayer); }
void _DataManager::SetCurrentPlayer(const std::vector<bool>& owned) {
    // Replaces the whole list, length included; to change one flag, read the list, edit it and
    // pass it all back.
    StorixArray::SetBoolArray(store(), BuyPlayer, owned);
}

int _DataManager::Total_Bonus_Given() const { return Read(_totalBonusPrefs); }
void _DataManager::SetTotal_Bonus_Given(int value) { Write(_totalBonusPrefs, value); }

// Each bonus has its own entry, with the key built from its id. The flag is only ever set here,
// and showing a bonus does not touch the total given.
void _DataManager::SET_BONUS_SHOWN(int bonusId) { Write(PrefKeys::BonusShown(bonusId), 1); }
bool _DataManager::IS_BONUS_SHOWN(int bonusId) const { return Read(PrefKeys::BonusShown(bonusId)) != 0; }

// Publishes the profile by name to the reflection system. Preference keys held in members go in as
// fields and the fixed ones as constants. The methods listed each take a single int; the bool and
// vector setters are not among them.
FURROW_REGISTER(_DataManager, [](auto& t) {
    // Looks the profile up through the engine instead of returning d, so asking any copy gives the
    // instance in the slot.
    t.ReadOnly("Instance", [](const _DataManager& d) { return Ref<_DataManager>(_DataManager::Instance(d.engine())); });
    t.Field("_currentLevelNoPrefKey", &_DataManager::_currentLevelNoPrefKey);
    t.Field("_currentNoPrefKey", &_DataManager::_currentNoPrefKey);
    t.Field("_loadNoPrefKey", &_DataManager::_loadNoPrefKey);
    t.Field("_currentAdPrefKey", &_DataManager::_currentAdPrefKey);
    t.Field("_highScorePref", &_DataManager::_highScorePref);
    t.Field("_currentCarNoPrefKey", &_DataManager::_currentCarNoPrefKey);
    t.Field("_levelsUnlockedPrefKey", &_DataManager::_levelsUnlockedPrefKey);
    t.Field("_rateUsPrefsKey", &_DataManager::_rateUsPrefsKey);
    t.Constant("ENEMYDAMAGE_MULTIPLIER_PREFS", _DataManager::ENEMYDAMAGE_MULTIPLIER_PREFS);
    t.Constant("SPEED_MULTIPLIER_PREFS", _DataManager::SPEED_MULTIPLIER_PREFS);
    t.Constant("HEALTH_MULTIPLIER_PREFS", _DataManager::HEALTH_MULTIPLIER_PREFS);
    t.Constant("USE_TIMERBOOSTER_PREFS", _DataManager::USE_TIMERBOOSTER_PREFS);
    t.Constant("USE_SHIELDBOOSTER_PREFS", _DataManager::USE_SHIELDBOOSTER_PREFS);
    t.Constant("COINS_PREFS", _DataManager::COINS_PREFS);
    t.Constant("CARS_PREFS", _DataManager::CARS_PREFS);
    // The ownership list's key is a member, so it is registered as a field, unlike the coin and
    // car keys around it.
    t.Field("BuyPlayer", &_DataManager::BuyPlayer);
    t.Constant("BONUS", _DataManager::BONUS);
    t.Constant("_totalBonusPrefs", _DataManager::_totalBonusPrefs);
    t.Method("SetCurrentLevelNo", &_DataManager::SetCurrentLevelNo);
    t.Method("SetCurrentNo", &_DataManager::SetCurrentNo);
    t.Method("SetLoadNo", &_DataManager::SetLoadNo);
    t.Method("SetCurrentAd", &_DataManager::SetCurrentAd);
    t.Method("SetHighScore", &_DataManager::SetHighScore);
    t.Method("SetCurrentCarNo", &_DataManager::SetCurrentCarNo);
    t.Method("SetLevelsUnlocked", &_DataManager::SetLevelsUnlocked);
    t.Method("SetRateUs", &_DataManager::SetRateUs);
    t.Method("SetEnemyDamage_Multiplier", &_DataManager::SetEnemyDamage_Multiplier);
    t.Method("SetSpeed_Multiplier", &_DataManager::SetSpeed_Multiplier);
    t.Method("SetHealth_Multiplier", &_DataManager::SetHealth_Multiplier);
    t.Method("SetCoins", &_DataManager::SetCoins);
    t.Method("SetCars", &_DataManager::SetCars);
    t.Method("SetTotal_Bonus_Given", &_DataManager::SetTotal_Bonus_Given);
    t.Method("SET_BONUS_SHOWN", &_DataManager::SET_BONUS_SHOWN);
});

}  // namespace furrow
