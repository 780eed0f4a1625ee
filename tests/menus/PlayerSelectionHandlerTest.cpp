/*
 * Tests the vehicle screen, which steps through four buses, shows a lock and a price on those not
 * unlocked, and stores the one selected. Build() makes the whole screen and runs the first frame,
 * so preferences the screen reads at its start must be stored before it. Vehicles are numbered
 * from 1, while the vector that holds them starts at 0. The tests also keep two balances apart:
 * "UserCash", which the screen shows and addCash() raises, and the profile's coins, which the
 * video reward raises.
 */
#include "MenuTestSupport.h"
#include "menus/LevelSelectionHandler.h"
#include "menus/PlayerSelectionHandler.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace furrow::test {
namespace {

struct BusScreen : MenuTest {
    void Build() {
        GameObject& screen = Object("BusScreen");
        handler = screen.AddComponent<PlayerSelectionHandler>();
        for (int n = 1; n <= 4; ++n) handler->vehicles.push_back(&Object("Bus" + std::to_string(n), &screen));
        handler->Lock = &Object("Lock", &screen);
        handler->Select = &Object("Select", &screen);
        handler->rightButton = &Object("Right", &screen);
        handler->leftButton = &Object("Left", &screen);
        // Vehicle 1 has no price because it is never locked. The other prices differ in length, so
        // the text is tested with one and with two separators.
        handler->Bus2Price = 1500;
        handler->Bus3Price = 20000;
        handler->Bus4Price = 1250000;
        handler->buspriceText = Object("BusPrice", &screen).AddComponent<Text>();
        handler->userCash = Object("Cash", &screen).AddComponent<Text>();
        Frame();
    }
    bool Shown(const Ref<GameObject>& object) { return object->activeSelf(); }
    // The vehicle entries shown, as their numbers.
    std::vector<int> ShownVehicles() {
        // Collects each visible entry, not just the first, so a vehicle left on show by mistake
        // fails the comparison.
        std::vector<int> shown;
        for (std::size_t i = 0; i < handler->vehicles.size(); ++i)
            if (handler->vehicles[i]->activeSelf()) shown.push_back(int(i) + 1);
        return shown;
    }
    std::string PriceText() { return handler->buspriceText->text(); }

    PlayerSelectionHandler* handler = nullptr;
};

struct CashCase {
    const char* name;
    std::optional<int> userCash;
    const char* text;
};

class BusScreenCash : public BusScreen, public ::testing::WithParamInterface<CashCase> {};

TEST_P(BusScreenCash, ShowsTheCashInGroupsOfThousands) {
    if (GetParam().userCash) prefs().SetInt("UserCash", *GetParam().userCash);
    Build();
    EXPECT_EQ(handler->userCash->text(), GetParam().text);
}

// A missing balance reads as "0", 500 gets no separator and 1234567 becomes "1,234,567".
INSTANTIATE_TEST_SUITE_P(BusScreen, BusScreenCash,
                         ::testing::Values(CashCase{"FreshProfile", std::nullopt, "0"}, CashCase{"Zero", 0, "0"},
                                           CashCase{"FiveHundred", 500, "500"},
                                           CashCase{"Millions", 1234567, "1,234,567"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BusScreen, StartsOnVehicleOneAloneWithTheGameClockRunning) {
    engine.SetTimeScale(0);
    Build();
    EXPECT_EQ(ShownVehicles(), std::vector<int>{1});
    EXPECT_EQ(handler->vehicleNumber, 1);
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_FALSE(Shown(handler->Lock));
    // The right button steps down, so it is hidden on vehicle 1. The left button steps up and is
    // hidden on vehicle 4.
    EXPECT_FALSE(Shown(handler->rightButton));
    EXPECT_TRUE(Shown(handler->Select));
}

// Vehicle 2 has no flag and vehicle 4 has a 0, and both count as locked. A locked vehicle shows
// the lock and its price and hides the select button; an unlocked one does the opposite.
TEST_F(BusScreen, LevelUnlocksDecideWhichVehiclesAreLocked) {
    prefs().SetInt("Bus3UnLocked", 1);
    prefs().SetInt("Bus4UnLocked", 0);
    Build();

    handler->LeftButtonClicked();  // vehicle 2: never unlocked
    Frame();
    EXPECT_EQ(ShownVehicles(), std::vector<int>{2});
    EXPECT_TRUE(Shown(handler->Lock));
    EXPECT_EQ(PriceText(), "1,500 Coins");
    EXPECT_FALSE(Shown(handler->Select));
    EXPECT_TRUE(Shown(handler->rightButton));

    handler->LeftButtonClicked();  // vehicle 3: unlocked
    Frame();
    EXPECT_EQ(ShownVehicles(), std::vector<int>{3});
    EXPECT_FALSE(Shown(handler->Lock));
    EXPECT_EQ(PriceText(), "");
    EXPECT_TRUE(Shown(handler->Select));

    handler->LeftButtonClicked();  // vehicle 4: locked
    Frame();
    EXPECT_EQ(ShownVehicles(), std::vector<int>{4});
    EXPECT_TRUE(Shown(handler->Lock));
    EXPECT_EQ(PriceText(), "1,250,000 Coins");
    EXPECT_FALSE(Shown(handler->leftButton));
}

TEST_F(BusScreen, OnlyAnUnlockFlagOfExactlyOneUnlocks) {
    prefs().SetInt("Bus2UnLocked", 2);
    Build();
    handler->LeftButtonClicked();
    EXPECT_TRUE(Shown(handler->Lock));
}

// The number and the view part at the ends. From 1, the right button sets the number to 4 but
// vehicle 1 stays visible, and the left button then wraps 4 back to 1.
TEST_F(BusScreen, SteppingPastEitherEndWrapsTheNumberButNotTheView) {
    Build();
    handler->RightButtonClicked();
    EXPECT_EQ(handler->vehicleNumber, 4);
    EXPECT_EQ(ShownVehicles(), std::vector<int>{1});
    handler->LeftButtonClicked();
    EXPECT_EQ(handler->vehicleNumber, 1);
    EXPECT_EQ(ShownVehicles(), std::vector<int>{1});
    // Two steps up lead from 1 to 3, so the next step down lands on 2 and the view follows the
    // number again.
    handler->LeftButtonClicked();
    handler->LeftButtonClicked();
    handler->RightButtonClicked();  // from 3 back to vehicle 2
    EXPECT_EQ(handler->vehicleNumber, 2);
    EXPECT_EQ(ShownVehicles(), std::vector<int>{2});
    handler->RightButtonClicked();  // vehicle 1 is never locked
    EXPECT_EQ(ShownVehicles(), std::vector<int>{1});
    EXPECT_FALSE(Shown(handler->Lock));
    EXPECT_EQ(PriceText(), "");
}

TEST_F(BusScreen, SelectStoresTheVehicleAndRefreshesLevelSelection) {
    GameObject& levels = Object("LevelSelection");
    auto* selection = levels.AddComponent<LevelSelectionHandler>();
    GameObject& levelButton = Object("Level2", &levels);
    levelButton.AddComponent<Button>();
    // Entry n - 1 is the lock of level n. The null for level 1 has to be passed over without harm,
    // and level 2 starts locked because a fresh profile opens only level 1.
    selection->locks = {nullptr, &Object("Lock", &levelButton)};
    Build();
    EXPECT_TRUE(selection->locks[1]->activeSelf());
    // Changed after level selection has read the profile. Its lock stays as it was until
    // SelectButtonClicked() makes it read again, with no frame in between.
    prefs().SetInt("totalLocks", 2);
    handler->LeftButtonClicked();
    handler->SelectButtonClicked();
    EXPECT_EQ(prefs().GetInt("SelectedPlayer"), 2);
    EXPECT_EQ(handler->SelectedVehicle, 2);
    EXPECT_FALSE(selection->locks[1]->activeSelf()) << "level selection read the profile again";
}

TEST_F(BusScreen, AddCashAddsFiveHundredToTheStoredCash) {
    prefs().SetInt("UserCash", 1000);
    Build();
    // 1000 + 500 = 1500, in the preference and, grouped, in the text at once.
    handler->addCash();
    EXPECT_EQ(prefs().GetInt("UserCash"), 1500);
    EXPECT_EQ(handler->userCash->text(), "1,500");
}

TEST_F(BusScreen, AddCashWithoutStoredCashStartsFromTheScreensCash) {
    Build();
    // With no "UserCash" stored, the field is the starting point: 700 + 500 = 1200. A stored value
    // would be used instead, as the test before shows.
    handler->currentCash = 700;
    handler->addCash();
    EXPECT_EQ(prefs().GetInt("UserCash"), 1200);
}

TEST_F(BusScreen, TheVideoRewardCreditsTheProfilesCoins) {
    Build();
    // The missing manager is logged and pays nothing. The reward is a separate call and needs no
    // manager.
    handler->VideoButtonClicked();  // the screen asks the primary manager, absent here
    EXPECT_EQ(LogCount("Ads Instance Not Found !"), 1u);
    handler->CashReward();
    EXPECT_EQ(profile->Coins(), 1000);
    EXPECT_FALSE(prefs().HasKey("UserCash")) << "coins, not cash";
}

}  // namespace
}  // namespace furrow::test
