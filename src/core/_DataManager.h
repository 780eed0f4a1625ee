#pragma once

#include "core/PrefKeys.h"
#include "platform/engine/objects/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace furrow {

class Engine;
class PreferenceStore;

// The profile singleton: created once in the boot scene, kept across scene
// loads, a typed view of a fixed set of preference keys. It caches nothing:
// every read goes to the store and every write reaches it at once, so other
// code that uses the same keys directly always agrees with it.
class _DataManager : public Component {
    FURROW_COMPONENT(_DataManager)

public:
    // The live profile of this run; null before the boot scene made it.
    static _DataManager* Instance(Engine& engine);
    // The same, or null with a warning naming the step that needs it (a menu
    // scene opened without the boot scene has none).
    static _DataManager* For(const Component& asker, std::string_view step);

    // Keys whose property writes are flushed at once.
    std::string _currentLevelNoPrefKey = PrefKeys::CurrentLevelNo;
    std::string _currentNoPrefKey = PrefKeys::CurrentNo;
    std::string _loadNoPrefKey = PrefKeys::LoadNo;
    std::string _currentAdPrefKey = PrefKeys::CurrentAd;
    std::string _highScorePref = PrefKeys::HighScore;
    std::string _currentCarNoPrefKey = PrefKeys::CurrentCarNo;
    std::string _levelsUnlockedPrefKey = PrefKeys::LevelsUnlocked;
    std::string _rateUsPrefsKey = PrefKeys::RateUs;
    // Keys whose writes wait for the store's own persistence.
    static constexpr const char* ENEMYDAMAGE_MULTIPLIER_PREFS = PrefKeys::EnemyDamage_Multiplier;
    static constexpr const char* SPEED_MULTIPLIER_PREFS = PrefKeys::Speed_Multiplier;
    static constexpr const char* HEALTH_MULTIPLIER_PREFS = PrefKeys::Health_Multiplier;
    static constexpr const char* USE_TIMERBOOSTER_PREFS = PrefKeys::Timer_Booster;
    static constexpr const char* USE_SHIELDBOOSTER_PREFS = PrefKeys::Shield_Booster;
    static constexpr const char* COINS_PREFS = PrefKeys::Coins;
    static constexpr const char* CARS_PREFS = PrefKeys::Cars;
    std::string BuyPlayer = PrefKeys::Owned;  // the owned-vehicle flags array
    static constexpr const char* BONUS = PrefKeys::BonusPrefix;
    static constexpr const char* _totalBonusPrefs = PrefKeys::Total_Bonus_Given;

    int CurrentLevelNo() const;
    void SetCurrentLevelNo(int value);
    int CurrentNo() const;
    void SetCurrentNo(int value);
    int loadNo() const;
    void SetLoadNo(int value);
    int CurrentAd() const;
    void SetCurrentAd(int value);
    int HighScore() const;
    void SetHighScore(int value);
    int CurrentCarNo() const;
    void SetCurrentCarNo(int value);
    int LevelsUnlocked() const;
    // Only ever grows: a value not above the stored one writes nothing.
    void SetLevelsUnlocked(int value);
    int RateUs() const;
    void SetRateUs(int value);

    int EnemyDamage_Multiplier() const;
    void SetEnemyDamage_Multiplier(int value);
    int Speed_Multiplier() const;
    void SetSpeed_Multiplier(int value);
    int Health_Multiplier() const;
    void SetHealth_Multiplier(int value);
    // True for any stored value other than 0.
    bool UseTimeBooster() const;
    void SetUseTimeBooster(bool value);
    bool UseShieldBooster() const;
    void SetUseShieldBooster(bool value);
    int Coins() const;
    void SetCoins(int value);
    int Cars() const;
    void SetCars(int value);
    // Empty on a fresh profile, not a list of false values.
    std::vector<bool> currentPlayer() const;
    void SetCurrentPlayer(const std::vector<bool>& owned);
    int Total_Bonus_Given() const;
    void SetTotal_Bonus_Given(int value);

    void SET_BONUS_SHOWN(int bonusId);
    bool IS_BONUS_SHOWN(int bonusId) const;

    void Awake() override;

private:
    PreferenceStore& store() const;
    int Read(const std::string& key) const;
    void WriteFlushed(const std::string& key, int value);
    void Write(const std::string& key, int value);
};

}  // namespace furrow
