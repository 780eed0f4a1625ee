/*
 * Tests the vehicle shop: browsing, sliding vehicles between display slots, buying with coins or
 * through the store, and the stats panel. Which vehicles are owned comes from the scene's isBuy
 * flags until an array is saved in the profile, which then replaces them. Browsing stores each
 * vehicle in "CurrentCarNo", even one for sale, and leaving the shop puts back an owned one. The
 * first Frame() opens the shop, so saved flags and coins are set before it, and slides and the
 * warning then need game time to finish.
 */
#include "MenuTestSupport.h"
#include "core/StorixArray.h"
#include "menus/PlayerSelection.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"

namespace furrow::test {
namespace {

// Four vehicles in a row, display slots left, centre and right, the price
// line, the buy panel and the stats panel.
struct Shop : MenuTest {
    Shop() {
        GameObject& screen = Object("Shop");
        shop = screen.AddComponent<PlayerSelection>();
        // The vehicles start at x = -50, the same place as the left slot. A vehicle found at 0 or
        // 50 has therefore been moved by the shop.
        for (int i = 0; i < 4; ++i) {
            GameObject& vehicle = Object("Vehicle" + std::to_string(i));
            vehicle.transform().SetPosition({-50, 0, 0});
            shop->_Player.push_back(&vehicle);
        }
        shop->OutLeft = &Slot("OutLeft", -50);
        shop->Inner = &Slot("Inner", 0);
        shop->OutRight = &Slot("OutRight", 50);
        shop->cam = &Object("Camera");
        shop->cam->transform().SetPosition({0, 5, -100});
        // Prices and flags share the index of _Player: vehicle 0 is free and owned, vehicle 1
        // costs 1500, and so on. The three lists must keep the same order.
        shop->UnicornPrice = {0, 1500, 3000, 6000};
        shop->isBuy = {1, 0, 0, 0};
        shop->PlayButton = &Object("PlayButton", &screen);
        shop->BuyPanel = &Object("BuyPanel", &screen);
        shop->UnsufficientBalance = &Object("NotEnoughCoins", &screen);
        shop->UnsufficientBalance->SetActive(false);
        shop->PriceText = Object("Price", &screen).AddComponent<Text>();
        shop->CoinsTxt = Object("Coins", &screen).AddComponent<Text>();
        // Fills the references through their addresses, first the four bars and then the three
        // store buttons.
        for (Ref<Image>* bar : {&shop->Bar1, &shop->Bar2, &shop->Bar3, &shop->Bar4})
            *bar = Object("Bar", &screen).AddComponent<Image>();
        for (Ref<GameObject>* store : {&shop->InApp1, &shop->InApp2, &shop->InApp3}) *store = &Object("InApp", &screen);
    }
    GameObject& Slot(const char* name, float x) {
        GameObject& slot = Object(name);
        slot.transform().SetPosition({x, 0, 0});
        return slot;
    }
    float X(int vehicle) { return shop->_Player[std::size_t(vehicle)]->transform().position().x; }
    std::string Price() { return shop->PriceText->text(); }
    bool Shown(const Ref<GameObject>& object) { return object->activeSelf(); }

    PlayerSelection* shop = nullptr;
};

TEST_F(Shop, FreshProfileUsesTheSceneFlagsAndSpawnsVehicleZero) {
    // A leftover choice of 2, which is not owned. Opening the shop starts at vehicle 0 and must
    // overwrite it.
    prefs().SetInt("CurrentCarNo", 2);
    Frame();
    EXPECT_EQ(prefs().GetInt("CurrentCarNo", -1), 0);
    EXPECT_EQ(Price(), "Owned");
    EXPECT_FALSE(Shown(shop->BuyPanel));
    EXPECT_FALSE(prefs().HasKey("StorixArray:Bool:L:Owned")) << "opening the shop saves nothing";
    // A slide takes 0.75 seconds of game time, so 0.8 is enough to finish it. The exact comparison
    // below also requires it to end right on the slot.
    RunSeconds(0.8);
    EXPECT_EQ(X(0), 0) << "the owned vehicle slid to the centre";
}

TEST_F(Shop, ASavedArrayReplacesTheSceneFlags) {
    // The scene marks only vehicle 0 as owned, so vehicle 1 reading "Owned" can come only from the
    // saved array.
    profile->SetCurrentPlayer({true, true, false, false});
    Frame();
    shop->Next();
    EXPECT_EQ(Price(), "Owned");
    EXPECT_TRUE(Shown(shop->PlayButton));
}

TEST_F(Shop, BrowsingToAnUnownedVehicleShowsItsPriceAndStillStoresIt) {
    Frame();
    RunSeconds(0.8);
    shop->Next();
    EXPECT_EQ(shop->currentMaterial, 1);
    // The preference follows the browsing at once, although vehicle 1 is not owned. Leaving the
    // shop is what corrects it.
    EXPECT_EQ(prefs().GetInt("CurrentCarNo"), 1);
    EXPECT_EQ(LogCount("car pref Selected : 1"), 1u);
    EXPECT_FALSE(Shown(shop->PlayButton));
    EXPECT_TRUE(Shown(shop->BuyPanel));
    EXPECT_EQ(Price(), "$1,500.00");
    RunSeconds(0.8);
    EXPECT_EQ(X(0), -50) << "the previous vehicle left to the left";
    EXPECT_EQ(X(1), 0);
    // Going back reverses the direction: vehicle 1 leaves to the right slot at 50 while vehicle 0
    // returns from the left.
    shop->Previous();
    EXPECT_EQ(prefs().GetInt("CurrentCarNo"), 0);
    RunSeconds(0.8);
    EXPECT_EQ(X(0), 0);
    EXPECT_EQ(X(1), 50) << "and back out to the right";
}

TEST_F(Shop, BrowsingStopsAtBothEnds) {
    Frame();
    shop->Previous();
    EXPECT_EQ(shop->currentMaterial, 0);
    // Five steps from 0 with four vehicles: the index stops at 3 and does not wrap, unlike the
    // number on the bus screen.
    for (int i = 0; i < 5; ++i) shop->Next();
    EXPECT_EQ(shop->currentMaterial, 3);
}

TEST_F(Shop, VehiclesSlideInGameTime) {
    // The shop leaves the time scale as it finds it, so a stopped clock holds the slide. At 0.5,
    // one second gives 0.5 seconds of game time, partway through the slide, and another 0.6 brings
    // it to 0.8, past the 0.75 it needs.
    engine.SetTimeScale(0);
    Frame();
    RunSeconds(1);
    EXPECT_EQ(X(0), -50) << "paused, nothing slides";
    engine.SetTimeScale(0.5f);
    RunSeconds(1);
    EXPECT_GT(X(0), -50);
    EXPECT_LT(X(0), 0) << "at half speed a 0.75 s slide takes 1.5 s";
    RunSeconds(0.6);
    EXPECT_EQ(X(0), 0);
}

TEST_F(Shop, BuyingWithEnoughCoinsSavesAllFourFlagsAndPays) {
    profile->SetCoins(2000);
    Frame();
    shop->Next();
    shop->BuyPlayer();
    EXPECT_EQ(profile->Coins(), 500);
    // The purchase writes the full array, including the flags of vehicles still for sale, so the
    // saved array can replace the scene's flags by itself next time.
    EXPECT_EQ(StorixArray::GetBoolArray(prefs(), "Owned"), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(Price(), "Owned");
    EXPECT_TRUE(Shown(shop->PlayButton));
    EXPECT_EQ(LogCount("Owned By User"), 1u);
    shop->BuyPlayer();
    EXPECT_EQ(profile->Coins(), 500) << "an owned vehicle is not bought twice";
}

TEST_F(Shop, OneCoinShortShowsTheWarningForOneSecondOfGameTimeAndBuysNothing) {
    // One below the price of 1500, the largest balance that must still be refused.
    profile->SetCoins(1499);
    Frame();
    shop->Next();
    shop->BuyPlayer();
    EXPECT_TRUE(Shown(shop->UnsufficientBalance));
    engine.SetTimeScale(0.5f);
    // At half speed 1.9 seconds are 0.95 of game time, so the warning is still up. Another 0.2
    // makes 1.05, and it is gone.
    RunSeconds(1.9);
    EXPECT_TRUE(Shown(shop->UnsufficientBalance));
    RunSeconds(0.2);
    EXPECT_FALSE(Shown(shop->UnsufficientBalance));
    EXPECT_EQ(profile->Coins(), 1499);
    EXPECT_FALSE(prefs().HasKey("StorixArray:Bool:L:Owned"));
}

TEST_F(Shop, BuyingEverythingFromTheStoreIsSaved) {
    Frame();
    shop->PurchaseAllCars();
    // Read back from the profile, not from the shop, to prove that the flags were saved.
    EXPECT_EQ(profile->currentPlayer(), (std::vector<bool>(4, true)));
    EXPECT_EQ(Price(), "Owned");
}

TEST_F(Shop, BuyingOneFromTheStoreIsSaved) {
    Frame();
    // PurchaseCar() takes no index and marks the vehicle on show, so the choice has to be made
    // first.
    shop->SetValue(2);
    shop->PurchaseCar();
    EXPECT_EQ(profile->currentPlayer(), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(prefs().GetInt("CurrentCarNo"), 2);
}

TEST_F(Shop, TheStoreHandingOutAVehicleBeforeTheShopOpensKeepsTheSavedFlags) {
    profile->SetCurrentPlayer({true, true, false, false});
    // Called before the first frame, when the shop has not opened yet. It must add to the saved
    // flags; starting from the scene's would lose vehicle 1, which the player already owns.
    shop->GrantVehicle(2);
    EXPECT_EQ(profile->currentPlayer(), (std::vector<bool>{true, true, true, false}));
    Frame();
    shop->SetValue(1);
    EXPECT_EQ(Price(), "Owned");
    shop->GrantAllVehicles();
    EXPECT_EQ(profile->currentPlayer(), (std::vector<bool>(4, true)));
}

TEST_F(Shop, TheStoreHandingOutAnotherVehicleLeavesTheBrowsedOneOnShow) {
    Frame();
    shop->Next();
    // Vehicle 1 is on show while vehicle 3 is granted: the flag is saved, but the price and the
    // hidden play button stay. Granting vehicle 1 itself then updates both.
    shop->GrantVehicle(3);
    EXPECT_EQ(profile->currentPlayer(), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(Price(), "$1,500.00");
    EXPECT_FALSE(Shown(shop->PlayButton));
    shop->GrantVehicle(1);
    EXPECT_EQ(Price(), "Owned");
    EXPECT_TRUE(Shown(shop->PlayButton));
}

TEST_F(Shop, LeavingWithAVehicleForSaleBrowsedSpawnsTheLastOwnedOne) {
    profile->SetCoins(1500);
    Frame();
    shop->Next();
    shop->BuyPlayer();
    shop->Next();
    EXPECT_EQ(prefs().GetInt("CurrentCarNo"), 2) << "browsing stores every vehicle";
    // Deactivating the shop stands for leaving it. Vehicle 2 is not owned, so the stored choice
    // falls back to vehicle 1, the last owned one shown.
    shop->gameObject().SetActive(false);
    EXPECT_EQ(prefs().GetInt("CurrentCarNo"), 1);
    shop->gameObject().SetActive(true);
    // From vehicle 2 back to vehicle 1, which is owned, so leaving this time has nothing to
    // replace.
    shop->Previous();
    shop->gameObject().SetActive(false);
    EXPECT_EQ(prefs().GetInt("CurrentCarNo"), 1) << "an owned vehicle browsed stays the one";
}

TEST_F(Shop, ReopeningTheShopFinishesASlideThatLeavingCutShort) {
    Frame();
    shop->Next();
    RunSeconds(0.2);
    // Stops the slide after 0.2 of its 0.75 seconds, with both vehicles between slots. The second
    // that follows must not be needed to finish it.
    shop->gameObject().SetActive(false);
    RunSeconds(1);
    shop->gameObject().SetActive(true);
    // No time passes after reopening, so the vehicles have to be placed at once: the browsed one
    // in the centre, vehicle 0 on the left and vehicle 3 on the right.
    EXPECT_EQ(X(1), 0);
    EXPECT_EQ(X(0), -50);
    EXPECT_EQ(X(3), 50);
}

TEST_F(Shop, SetValueCentresOneVehicleAndSendsTheOthersLeft) {
    Frame();
    // A direct jump from 0 to 3, without passing over vehicles 1 and 2 as Next() would.
    shop->SetValue(3);
    RunSeconds(0.8);
    EXPECT_EQ(X(3), 0);
    EXPECT_EQ(X(0), -50);
    EXPECT_EQ(Price(), "$6,000.00");
}

TEST_F(Shop, IndicesOutsideTheArraysAreSkippedWithALogLine) {
    // Shorter than the vehicle list on purpose. Index 7 is outside _Player and leaves the choice
    // at 0, while index 2 is a real vehicle that merely lacks a price.
    shop->UnicornPrice = {0, 1500};
    profile->SetCoins(10000);
    Frame();
    shop->SetValue(7);
    EXPECT_EQ(shop->currentMaterial, 0);
    EXPECT_EQ(LogCount("PlayerSelection: _Player has no entry 7 (4 set); skipped"), 1u);
    shop->SetValue(2);
    EXPECT_EQ(LogCount("PlayerSelection: UnicornPrice has no entry 2 (2 set); skipped"), 1u);
    // The coins would cover any of the shop's usual prices, so the refusal comes from the missing
    // price and not from the balance.
    shop->BuyPlayer();
    EXPECT_EQ(profile->Coins(), 10000) << "a vehicle without a price is not sold";
}

TEST_F(Shop, CoinTextFollowsTheBalanceEveryFrame) {
    Frame();
    EXPECT_EQ(shop->CoinsTxt->text(), "0");
    profile->SetCoins(4321);
    Frame();
    // Coins are shown as plain digits, without the separators used for prices.
    EXPECT_EQ(shop->CoinsTxt->text(), "4321");
}

struct StatsCase {
    int vehicle;
    float bars[4];
    int storeButton;  // 0: none
};

class ShopStats : public Shop, public ::testing::WithParamInterface<StatsCase> {};

TEST_P(ShopStats, ShowTheVehiclesBarsAndItsStoreButton) {
    // Set directly and with no frame run, so the panel has to depend on the index alone and not on
    // the shop having opened.
    shop->currentMaterial = GetParam().vehicle;
    shop->SpecsPannelShow();
    const Ref<Image> bars[] = {shop->Bar1, shop->Bar2, shop->Bar3, shop->Bar4};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(bars[i]->fillAmount(), GetParam().bars[i]) << "bar " << i + 1;
    const Ref<GameObject> stores[] = {shop->InApp1, shop->InApp2, shop->InApp3};
    // A storeButton of 0 never equals i + 1, so that case expects all three buttons hidden.
    // Otherwise exactly one may be shown.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(stores[i]), GetParam().storeButton == i + 1) << "InApp" << i + 1;
}

// Vehicle 0 has no store button, and vehicles 1 to 3 each use the button of the same number.
INSTANTIATE_TEST_SUITE_P(Shop, ShopStats,
                         ::testing::Values(StatsCase{0, {0.66f, 0.77f, 0.55f, 0.88f}, 0},
                                           StatsCase{1, {0.77f, 0.88f, 0.66f, 0.77f}, 1},
                                           StatsCase{2, {0.77f, 0.77f, 0.77f, 0.77f}, 2},
                                           StatsCase{3, {0.77f, 0.88f, 0.77f, 0.77f}, 3}),
                         [](const auto& info) { return "Vehicle" + std::to_string(info.param.vehicle); });

}  // namespace
}  // namespace furrow::test
