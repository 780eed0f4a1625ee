/*
 * Tests _DataManager as a typed front for the preference store and as a single instance per
 * engine. A table of properties checks which key each one uses, and a store that counts saves
 * shows which setters flush at once and which leave it to others. Further tests cover the
 * properties with rules of their own: a level count that only rises, flags, bonus keys and the
 * owned array. The last two load scenes and destroy objects to follow the life of the instance.
 */
#include "CountingPreferenceStore.h"
#include "SceneTestSupport.h"
#include "core/StorixArray.h"
#include "core/_DataManager.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/text/Expected.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace furrow::test {
namespace {

// The counting store is installed in the initialiser list, so it is in place before the
// constructor body adds the component. Tests can then look at raw entries through `store` and at
// the typed view through `profile`.
struct _DataManagerProfile : ::testing::Test {
    _DataManagerProfile() : store(CountingPreferenceStore::InstallIn(engine)) {
        engine.log().SetEcho(false);
        profile = engine.CreateObject("Profile").AddComponent<_DataManager>();
    }
    // Must stay declared before `store`: members are initialised in declaration order, and the
    // initialiser of `store` uses the engine.
    Engine engine;
    CountingPreferenceStore& store;
    _DataManager* profile = nullptr;
};

// Flags and ints share this one shape by passing every value as an int. `flushed` says whether the
// setter is expected to save the store by itself.
struct PropertyCase {
    const char* name;
    std::function<void(_DataManager&, int)> set;
    std::function<int(const _DataManager&)> get;
    const char* key;
    bool flushed;
};

void PrintTo(const PropertyCase& c, std::ostream* os) { *os << c.name; }

// Uses WithParamInterface and not TestWithParam, because the base fixture already derives from
// ::testing::Test and a second Test base would be ambiguous.
class ProfileProperty : public _DataManagerProfile, public ::testing::WithParamInterface<PropertyCase> {};

// The value 1 fits every row: it is valid for flags and lies above the starting 0, which
// LevelsUnlocked needs before it writes anything. Reading the raw entry with a default of -1 tells
// "not written" from any real value. The save count must be exactly 1 or 0, so a double flush
// fails too.
TEST_P(ProfileProperty, WritesItsKeyAndFlushesOnlyWhereItMust) {
    const PropertyCase& p = GetParam();
    EXPECT_EQ(p.get(*profile), 0);  // missing key
    p.set(*profile, 1);
    EXPECT_EQ(store.GetInt(p.key, -1), 1);
    EXPECT_EQ(p.get(*profile), 1);
    EXPECT_EQ(store.saves, p.flushed ? 1 : 0);
}

// The entry is changed after the component was created, so a getter that answered from a value
// cached at start-up would return 0 and fail.
TEST_P(ProfileProperty, ReadsWhatOthersWroteUnderTheKey) {
    store.SetInt(GetParam().key, 1);
    EXPECT_EQ(GetParam().get(*profile), 1);
}

// Builds a row from member function pointers, wrapping them in lambdas that call them on whichever
// manager the test passes in.
PropertyCase Int(const char* name, int (_DataManager::*get)() const, void (_DataManager::*set)(int), const char* key,
                 bool flushed) {
    return {name, [set](_DataManager& d, int v) { (d.*set)(v); }, [get](const _DataManager& d) { return (d.*get)(); },
            key, flushed};
}

// Converts between bool and int on both sides so that a flag fits PropertyCase. It fixes `flushed`
// to false, so every flag row expects no save.
PropertyCase Flag(const char* name, bool (_DataManager::*get)() const, void (_DataManager::*set)(bool),
                  const char* key) {
    return {name, [set](_DataManager& d, int v) { (d.*set)(v != 0); },
            [get](const _DataManager& d) { return (d.*get)() ? 1 : 0; }, key, false};
}

using D = _DataManager;

// Keys are spelled out because they can differ from the property: loadNo is stored as "LoadNo",
// RateUs as "Rate Us" and UseTimeBooster as "Timer_Booster".
INSTANTIATE_TEST_SUITE_P(
    _DataManager, ProfileProperty,
    ::testing::Values(
        Int("CurrentLevelNo", &D::CurrentLevelNo, &D::SetCurrentLevelNo, "CurrentLevelNo", true),
        Int("CurrentNo", &D::CurrentNo, &D::SetCurrentNo, "CurrentNo", true),
        Int("loadNo", &D::loadNo, &D::SetLoadNo, "LoadNo", true),
        Int("CurrentAd", &D::CurrentAd, &D::SetCurrentAd, "CurrentAd", true),
        Int("HighScore", &D::HighScore, &D::SetHighScore, "HighScore", true),
        Int("CurrentCarNo", &D::CurrentCarNo, &D::SetCurrentCarNo, "CurrentCarNo", true),
        Int("LevelsUnlocked", &D::LevelsUnlocked, &D::SetLevelsUnlocked, "LevelsUnlocked", true),
        Int("RateUs", &D::RateUs, &D::SetRateUs, "Rate Us", true),
        Int("EnemyDamage_Multiplier", &D::EnemyDamage_Multiplier, &D::SetEnemyDamage_Multiplier,
            "EnemyDamage_Multiplier", false),
        Int("Speed_Multiplier", &D::Speed_Multiplier, &D::SetSpeed_Multiplier, "Speed_Multiplier", false),
        Int("Health_Multiplier", &D::Health_Multiplier, &D::SetHealth_Multiplier, "Health_Multiplier", false),
        Flag("UseTimeBooster", &D::UseTimeBooster, &D::SetUseTimeBooster, "Timer_Booster"),
        Flag("UseShieldBooster", &D::UseShieldBooster, &D::SetUseShieldBooster, "Shield_Booster"),
        Int("Coins", &D::Coins, &D::SetCoins, "Coins", false), Int("Cars", &D::Cars, &D::SetCars, "Cars", false),
        Int("Total_Bonus_Given", &D::Total_Bonus_Given, &D::SetTotal_Bonus_Given, "Total_Bonus_Given", false)),
    [](const auto& info) { return std::string(info.param.name); });

// Setting 3 writes and saves once. Setting 2 is below the stored 3, so it changes neither the
// entry nor the save count. Setting 5 writes again and brings the count to 2.
TEST_F(_DataManagerProfile, LevelsUnlockedOnlyGrows) {
    profile->SetLevelsUnlocked(0);  // not above the missing key's 0: nothing written
    EXPECT_FALSE(store.HasKey("LevelsUnlocked"));
    profile->SetLevelsUnlocked(3);
    profile->SetLevelsUnlocked(2);
    EXPECT_EQ(store.GetInt("LevelsUnlocked"), 3);
    EXPECT_EQ(store.saves, 1);
    profile->SetLevelsUnlocked(5);
    EXPECT_EQ(store.GetInt("LevelsUnlocked"), 5);
    EXPECT_EQ(store.saves, 2);
}

// Even a negative number counts as true. The table above writes just 1, so it would not notice a
// getter that tested for exactly 1.
TEST_F(_DataManagerProfile, BoostersReadTrueForAnyNonZeroValue) {
    store.SetInt("Timer_Booster", 7);
    store.SetInt("Shield_Booster", -1);
    EXPECT_TRUE(profile->UseTimeBooster());
    EXPECT_TRUE(profile->UseShieldBooster());
}

TEST_F(_DataManagerProfile, BonusShownUsesThePrefixAndTheDecimalId) {
    EXPECT_FALSE(profile->IS_BONUS_SHOWN(4));
    profile->SET_BONUS_SHOWN(4);
    // Comparing the full key list shows that marking a bonus adds this one entry and nothing else.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"BONUS_4"}));
    EXPECT_EQ(store.GetInt("BONUS_4"), 1);
    EXPECT_TRUE(profile->IS_BONUS_SHOWN(4));
    // Id 14 contains the digit 4 but has its own key, "BONUS_14", so marking bonus 4 must not
    // affect it.
    EXPECT_FALSE(profile->IS_BONUS_SHOWN(14));
    store.SetInt("BONUS_14", 3);  // any value but 0 counts as shown
    EXPECT_TRUE(profile->IS_BONUS_SHOWN(14));
    EXPECT_EQ(store.saves, 0);
}

// The property is stored as a StorixArray of bools named "Owned". It is checked through the array
// reader, through the raw entry of element 2, and through its own getter. Before the first write
// there is no length entry, so it reads as empty. Setting it does not save the store.
TEST_F(_DataManagerProfile, CurrentPlayerIsTheOwnedBoolArray) {
    EXPECT_TRUE(profile->currentPlayer().empty());
    profile->SetCurrentPlayer({true, false, true});
    EXPECT_EQ(StorixArray::GetBoolArray(store, "Owned"), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(store.GetInt("StorixPlus:bool:StorixArray:Bool:Owned2"), 1);
    EXPECT_EQ(profile->currentPlayer(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(store.saves, 0);
}

// Loads two scenes in turn, each creating a _DataManager. The first object has to outlive the
// change of scene, and the copy made by the second scene has to give way to it.
TEST(_DataManagerSingleton, SecondCopyInALaterSceneRemovesItselfAndTheFirstKeepsAnswering) {
    Engine engine;
    engine.log().SetEcho(false);
    AddCodeScene(engine, "Boot", [](Engine& e) { e.CreateObject("Profile").AddComponent<_DataManager>(); });
    AddCodeScene(engine, "Later", [](Engine& e) { e.CreateObject("Copy").AddComponent<_DataManager>(); });
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Boot"));
    _DataManager* first = _DataManager::Instance(engine);
    ASSERT_NE(first, nullptr);

    // ASSERT is used for both loads and for the pointer because the later checks dereference
    // `first` and mean nothing if a scene did not load.
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Later"));
    // Runs about six frames of 1/60 s, which gives a removal that is put off until a frame is
    // processed time to happen.
    RunSeconds(engine, 0.1);
    EXPECT_EQ(_DataManager::Instance(engine), first);
    EXPECT_EQ(engine.FindObjectsOfType<_DataManager>().size(), 1u);
    // The whole object is gone, not just its component, while "Profile" from the first scene can
    // still be found.
    EXPECT_EQ(engine.Find("Copy"), nullptr);
    EXPECT_EQ(&first->gameObject(), engine.Find("Profile"));
    // Writing and reading once more shows that the surviving instance still reaches its store.
    first->SetCoins(12);
    EXPECT_EQ(first->Coins(), 12);
}

// The instance is looked up per engine: the second engine, which has no profile, must answer null
// even while the first has one. A process-wide static would fail that check.
TEST(_DataManagerSingleton, InstanceBelongsToOneEngineAndReadsEmptyOnceDestroyed) {
    Engine withProfile, without;
    withProfile.log().SetEcho(false);
    GameObject& go = withProfile.CreateObject("Profile");
    go.AddComponent<_DataManager>();
    EXPECT_NE(_DataManager::Instance(withProfile), nullptr);
    EXPECT_EQ(_DataManager::Instance(without), nullptr);
    withProfile.Destroy(go);
    // Slightly longer than one frame of 1/60 s (about 0.0167 s), so the destruction is processed
    // before the lookup. The lookup must then give null and not a dangling pointer.
    RunSeconds(withProfile, 0.02);
    EXPECT_EQ(_DataManager::Instance(withProfile), nullptr);
}

}  // namespace
}  // namespace furrow::test
