/*
 * Asks TypeRegistry, by name, for the game's components and their fields, and fails when an
 * expected name is no longer found. No component header is included, so a renamed component or
 * field still compiles here and shows only when the tests run. Both tests take the same path: Find
 * turns a component name into a TypeInfo, and FindField turns a field name into a FieldInfo, with
 * a null pointer taken as not registered. The first test walks a table of fields that must exist;
 * the second asks about write access. Neither creates a component or depends on the other having
 * run.
 */
#include "platform/engine/reflection/TypeRegistry.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace furrow {
namespace {

// What scene files and scripts can reach on each of the game's components:
// its settings, its working state (read-only where the game alone sets it)
// and the constants and singletons it names. A field that stops being
// registered, or a component that loses its registration, fails here.
struct ComponentFields {
    // Passed to TypeRegistry::Find as text, so it must be spelled as the registration spells it,
    // odd spellings included. It also labels the failure messages.
    const char* type;
    // Looked up one at a time with FindField. A dotted name such as "orbitSettings.distance" is
    // passed whole, as one string, so the component has to answer to that full name. An empty list
    // would check only that the component is registered.
    std::vector<std::string> fields;
};

// The lists set a minimum, not an exact match: a registered field that is absent here goes
// unnoticed, so a new field is guarded only once it is added. Renaming or dropping a registered
// field on purpose means changing its entry too. A name shared by several components, such as
// "TaskProgress" under PloughingHandler and HarvestingHandler, is checked on each one separately,
// so finding it on one says nothing about the other.
const ComponentFields kComponents[] = {
    {"_GameManager", {"Instance", "Tutorial_key_Prefs", "_RemoveAdPrefs", "RemoveAds_IAP_Key"}},
    {"_GameplayManager", {"Instance", "Debug_Mode", "selectLevel", "SelectedController"}},
    {"LoadingWait_New", {"WaitTime", "fillImage", "nextGameobject", "NextScene", "moveScene"}},
    {"_DataManager",
     {"Instance", "_currentLevelNoPrefKey", "_currentNoPrefKey", "_loadNoPrefKey", "_currentAdPrefKey",
      "_highScorePref", "_currentCarNoPrefKey", "_levelsUnlockedPrefKey", "_rateUsPrefsKey",
      "ENEMYDAMAGE_MULTIPLIER_PREFS", "SPEED_MULTIPLIER_PREFS", "HEALTH_MULTIPLIER_PREFS", "USE_TIMERBOOSTER_PREFS",
      "USE_SHIELDBOOSTER_PREFS", "COINS_PREFS", "CARS_PREFS", "BuyPlayer", "BONUS", "_totalBonusPrefs"}},
    {"GamePlayHandlerNew",
     {"instance",
      "Levels",
      "Missions",
      "currentLevel",
      "Timer",
      "TimeText",
      "coinsText",
      "TimeBar",
      "GameCompleteDialogue",
      "GameFailDialogue",
      "ObjectiveDialogue",
      "FuelDialogue",
      "NotEnoughMoney",
      "ConnectBtn",
      "COINS_PREFS",
      "completeSound",
      "isComp",
      "isBus2Unlocked",
      "isBus3Unlocked",
      "isBus4Unlocked",
      "Coins"}},
    {"GameCompleteScript", {"iscomp", "currentLevel", "isBus2Unlocked", "isBus3Unlocked", "isBus4Unlocked"}},
    {"GameFailHandler", {"isFail"}},
    {"PauseDialogueHandler", {"PauseDialogue"}},
    {"TargetDestinationScript", {"instance", "targetPos", "DummyBus"}},
    {"StoneTrigger", {"Stones"}},
    {"FuelSystem",
     {"instance", "startFuel", "maxFuel", "fuelConsumptionRate", "maxFuelConsRate", "fuelIndicatorTxt", "carController",
      "MainController", "filled"}},
    {"tractorScript", {"Machinary", "MachinaryTriggers", "ToDeactiveObj", "Temp"}},
    {"PloughingHandler", {"Ploug", "Crops", "TotalCrop", "CurrentCrop", "PlowBtn", "TaskProgress"}},
    {"FieldSprayHandler",
     {"spraying", "SunFlower", "TotalSunFlower", "CurrentSunFlower", "sprayBtn", "sprayParticle", "TaskProgress"}},
    {"GreenFieldCuttingHandler",
     {"cutting", "Bushes", "TotalBushes", "CurrentBushes", "BushesBtn", "PlowAnimator", "TaskProgress"}},
    {"HarvestingHandler",
     {"StartHarvest", "HarvestingButton", "Arm", "wheat", "wheatParticle", "Crops", "TotalCrop", "CurrentCrop",
      "TempPos", "Trolly", "Tractor", "TaskProgress", "LifterAnimator", "WheatUp"}},
    {"BundleMakerMachine",
     {"cutting", "Bushes", "TotalBushes", "CurrentBushes", "BushesBtn", "Bundle", "TaskProgress"}},
    {"BundleCollector",
     {"Collecting", "Bundles", "BundlesToActivate", "TotalBundles", "CurrentBundles", "BushesBtn", "Bundle",
      "CartAnimator", "currentMap", "TaskProgress"}},
    {"Velk_Camera",
     {"playerCar",
      "_playerCar",
      "playerRigid",
      "cam",
      "pivot",
      "cameraMode",
      "distance",
      "height",
      "heightDamping",
      "rotationDamping",
      "targetFieldOfView",
      "minimumFOV",
      "maximumFOV",
      "maximumTilt",
      "tiltAngle",
      "cameraSwitchCount",
      "hoodCam",
      "wheelCam",
      "fixedCam",
      "targetPosition",
      "pastFollowerPosition",
      "pastTargetPosition",
      "speed",
      "maxShakeAmount",
      "localVector",
      "collisionPos",
      "collisionRot",
      "index",
      "Cars",
      "VelkCanvas",
      "SelectedCar",
      "CarReference"}},
    {"ShopVehicleHandling", {"car", "vehicle"}},
    {"RoadScene",
     {"environments", "groundColors", "roadColors", "ground", "roads", "traffic", "chase", "buses", "bay", "bayOffset",
      "arrow", "beacon", "objectiveText", "modeText", "radar", "mode", "environment", "destination"}},
    {"ParkingBay", {"size", "margin", "maxAngle", "maxSpeed", "holdSeconds", "parked", "held"}},
    {"DestinationArrow", {"chase", "target", "height", "hideWithin"}},
    {"TrafficLane", {"points", "halfWidth", "yieldTo", "yieldAt", "yieldClear"}},
    {"TrafficCar",
     {"lane", "cruiseSpeed", "gap", "lookAhead", "acceleration", "braking", "maxWait", "along", "speed", "waited"}},
    {"TrafficDirector",
     {"cars", "carsPerDensity", "density", "countText", "keepClear", "keepClearRadius", "collisions", "shownCount"}},
    {"VehicleCameraController",
     {"instance",
      "mode",
      "harvesterPosInLevel2",
      "target",
      "Machines",
      "counter",
      "targetFixedPosition",
      "changeCameraKey",
      "orbitSettings.distance",
      "orbitSettings.horizontalSpeed",
      "orbitSettings.verticalSpeed",
      "orbitSettings.distanceSpeed",
      "orbitSettings.minVerticalAngle",
      "orbitSettings.maxVerticalAngle",
      "orbitSettings.minDistance",
      "orbitSettings.maxDistance",
      "orbitSettings.orbitDamping",
      "orbitSettings.distanceDamping",
      "smoothFollowSettings.distance",
      "smoothFollowSettings.height",
      "smoothFollowSettings.viewHeightRatio",
      "smoothFollowSettings.heightDamping",
      "smoothFollowSettings.rotationDamping",
      "smoothFollowSettings.followVelocity",
      "smoothFollowSettings.velocityDamping",
      "CurrentVehicle",
      "m_transform",
      "m_prevMode",
      "isfilled",
      "m_smoothLastPos",
      "m_smoothVelocity",
      "m_smoothTargetAngle",
      "m_orbitX",
      "m_orbitY",
      "m_orbitDistance"}},
    {"MainMenueHandler",
     {"ExitDialogue", "loading", "levelSelection", "levelsParent", "unLockLevelsButton", "comingFromNextScreen",
      "COINS_PREFS", "Coins"}},
    {"MyMenuScript",
     {"MenuScene", "LevelSelection", "videoCheck", "SettingsPopup", "GDPRPopup", "AccetptButton", "AfterAccetpt",
      "OkButton", "AfterOk"}},
    {"LevelSelectionHandler", {"locks", "Loading", "totalLocks", "UnlockAll"}},
    {"LevelLock", {"levelRequirement"}},
    {"PlayerSelection",
     {"_Player",
      "cam",
      "currentMaterial",
      "PlayButton",
      "UnicornPrice",
      "PriceText",
      "isBuy",
      "OutLeft",
      "Inner",
      "OutRight",
      "Bar1",
      "Bar2",
      "Bar3",
      "Bar4",
      "BuyPanel",
      "UnsufficientBalance",
      "Zoom",
      "CoinsTxt",
      "InApp1",
      "InApp2",
      "InApp3"}},
    {"PlayerSelectionHandler",
     {"vehicleNumber", "SelectedVehicle", "bus2Lock", "bus3Lock", "bus4Lock", "vehicles", "Lock", "Select",
      "rightButton", "leftButton", "format", "Bus2Price", "Bus3Price", "Bus4Price", "buspriceText", "userCash",
      "currentCash"}},
    {"VehicleSelection", {"cam", "cars", "speed", "i", "aud", "clp"}},
    {"BonusItem", {"id", "_useBonus", "_dayForBonus", "_coinsReward", "_bonusGiven"}},
    {"DailyBonusManager", {"Instance", "_useDailyBonus", "_dailyBonuses"}},
    {"DailyBonus",
     {"GAME_LAST_OPENED", "UNLOCK_ITEM_INDEX", "UNLOCK_DELAY", "bonusItems", "unlockIndex", "unlockDelay", "BonusPanel",
      "_bonusPanelObject"}},
    {"BonusPanel_ViewPresenter", {"_bonusButtonList", "_coinShowerParticles"}},
    {"BonusButton", {"_bonusId", "_bonusButton", "_bonusText"}},
    {"AdsCounter", {"instance", "Counter"}},
    {"MyAdsManager",
     {"adType", "adPriority", "bannerPosition", "appID", "twoGbAdmobBannerId", "aboveTwoGbadmobBannerId",
      "twoGbAdmobInterstitalId", "aboveTwoGbadmobInterstitalId", "admobRewardedId", "admobRewardedInterstitialId",
      "admobAppOpenId", "admobBannerId", "admobRectBannerId", "admobInterstitalId", "rewardedInterstitalId", "orvoId",
      "orvoInterstitalId", "orvoRewardedId", "instance"}},
    {"MaxAdManager",
     {"SdkKey", "bannerPos", "InterstitialAdUnitId", "BannerAdUnitId", "RewardedAdUnitId",
      "RewardedInterstitialAdUnitId", "MRecAdUnitId", "isBannerShowing", "isMRecShowing", "interstitialRetryAttempt",
      "rewardedRetryAttempt", "rewardedInterstitialRetryAttempt", "timerFlag", "adTimer", "instance"}},
    {"AdsRemoteConfigManager",
     {"HideAllAdsKey", "AdmobKey", "MediationKey", "AdTimerKey", "HideAllAds", "Admob", "Mediation", "AdTimer",
      "Instance"}},
    {"MyAdsManagerOld",
     {"instance", "adPriority", "bannerPosition", "appID", "twoGbAdmobBannerId", "aboveTwoGbadmobBannerId",
      "twoGbadmobInterstitalId", "aboveTwoGbadmobInterstitalId", "admobInterstitalId", "admobBannerId",
      "admobRewardedId", "admobNativeId", "orvoId", "orvoInterstitalId", "orvoRewardedId", "isDebug"}},
};

// The two kinds of loss are handled differently. An unregistered component ends the test at once,
// so the components after it in the table go unchecked in that run. Missing fields are gathered
// per component and the loop goes on, so one run can report them for several components.
TEST(GameRegistration, EveryComponentRegistersItsFields) {
    for (const ComponentFields& component : kComponents) {
        // The trace lasts until the end of this iteration, so a failure below carries the
        // component it belongs to.
        SCOPED_TRACE(component.type);
        const TypeInfo* type = TypeRegistry::Find(component.type);
        // Has to be fatal: the field loop dereferences type, and a null pointer there would crash
        // the test program instead of failing one test.
        ASSERT_NE(type, nullptr) << component.type << " is not registered";
        // Declared inside the loop so that it starts empty for each component; names missing from
        // one cannot appear in the message of the next.
        std::vector<std::string> missing;
        // Only presence counts here, not whether the field is writable. For StoneTrigger there is
        // one lookup, "Stones": a non-null result leaves the list empty and the component passes,
        // while a null result puts "Stones" in the list.
        for (const std::string& field : component.fields)
            if (type->FindField(field) == nullptr) missing.push_back(field);
        // Not fatal, so the remaining components are still checked. The whole list is printed in
        // one failure, which saves a run for each lost field.
        EXPECT_TRUE(missing.empty()) << component.type << " does not register " << ::testing::PrintToString(missing);
    }
}

// Working state that only the game sets is read by scripts, never written.
TEST(GameRegistration, WorkingStateIsReadOnly) {
    // Pairs of component and field. Each pair also stands in kComponents, so a field that loses
    // its registration fails both tests, while one that merely becomes writable fails only this
    // one. This is a selection: a read-only field left out of it can become writable without a
    // failure here.
    const std::pair<const char*, const char*> readOnly[] = {
        {"HarvestingHandler", "StartHarvest"}, {"HarvestingHandler", "WheatUp"},      {"FieldSprayHandler", "spraying"},
        {"BundleCollector", "Collecting"},     {"BundleMakerMachine", "cutting"},     {"PloughingHandler", "Crops"},
        {"GamePlayHandlerNew", "instance"},    {"GamePlayHandlerNew", "COINS_PREFS"},
    };
    for (const auto& [typeName, field] : readOnly) {
        const TypeInfo* type = TypeRegistry::Find(typeName);
        // Stops the test before the null pointer would be used to look up the field.
        ASSERT_NE(type, nullptr) << typeName;
        const FieldInfo* info = type->FindField(field);
        // A missing field is reported as such here, and is kept apart from the weaker fault below,
        // a field that exists but can be written.
        ASSERT_NE(info, nullptr) << typeName << "." << field;
        // Not fatal, so one run names every listed field that has become writable.
        EXPECT_TRUE(info->readOnly()) << typeName << "." << field;
    }
    // The opposite case: a setting that must stay writable. Without it, a readOnly() that returned
    // true for every field would pass the whole loop above.
    EXPECT_FALSE(TypeRegistry::Find("PloughingHandler")->FindField("Ploug")->readOnly());
}

}  // namespace
}  // namespace furrow
