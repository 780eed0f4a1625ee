/*
 * Drives the simulated in-app store through purchases, pending approvals, player answers, refusals
 * and restores. The fixture loads two products and a one-second confirmation sheet into a fresh
 * engine, then records each PurchaseUpdate in heard. Tests pick an outcome through the settings,
 * call the store and tick the engine, because updates reach listeners on a later tick and not
 * inside the call. What the store then says it owns, and the purchases kept in the preferences,
 * are checked against those updates.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/services/Application.h"
#include "platform/engine/settings/Settings.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/sdk/InAppStore.h"
#include "platform/text/Expected.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace furrow::test {
namespace {

constexpr const char* kJeep = "shop.vehicle.1";
constexpr const char* kLevels = "shop.levels";

struct Store : ::testing::Test {
    // The body runs after all members are initialized, so heard is ready for the listener although
    // it is declared last.
    Store() {
        engine.log().SetEcho(false);
        EXPECT_TRUE(engine.Service<Settings>().LoadText(R"({"sdk": {"store": {
            "products": {"shop.vehicle.1": {"title": "Jeep", "price": "$0.99"}, "shop.levels": {"title": "Levels"}},
            "confirmSeconds": 1}}})",
                                                        "test"));
        // A purchase fails while the network is unreachable, so the fixture connects before any
        // test buys.
        engine.Service<Application>().SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        store.PurchaseUpdated.Add([this](const PurchaseUpdate& u) { heard.push_back(u); });
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest whole tick: 0.9 seconds gives 54 ticks and 0.02 seconds
        // gives 1.
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) engine.Tick(1.0 / 60);
    }
    void SetOutcome(const char* outcome) { engine.Service<Settings>().Set(InAppStore::kOutcome, outcome); }

    Engine engine;
    // Initialized from engine, so it must stay declared after it.
    InAppStore& store = engine.Service<InAppStore>();
    std::vector<PurchaseUpdate> heard;
};

struct OutcomeCase {
    const char* setting;
    PurchaseOutcome reported;
    bool owned;
};

// Adds the parameter to the same fixture, so the TEST_P cases start from the same products and
// network as the TEST_F ones.
struct StoreOutcome : Store, ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(StoreOutcome, TheSheetStaysItsTimeThenEndsAsTheSettingsSay) {
    SetOutcome(GetParam().setting);
    store.Purchase(kJeep);
    ASSERT_TRUE(store.Current());
    EXPECT_EQ(store.Current()->product.title, "Jeep");
    EXPECT_EQ(store.Current()->product.price, "$0.99");
    Run(0.9);
    EXPECT_TRUE(heard.empty()) << "the player is still looking at the sheet";
    // 54 ticks plus these 12 make 1.1 seconds, just past the one-second sheet.
    Run(0.2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].productId, kJeep);
    EXPECT_EQ(heard[0].outcome, GetParam().reported);
    EXPECT_FALSE(heard[0].restored);
    EXPECT_FALSE(store.Current());
    EXPECT_EQ(store.Owns(kJeep), GetParam().owned);
}

// The last case shows that an unknown outcome word counts as completed.
INSTANTIATE_TEST_SUITE_P(Store, StoreOutcome,
                         ::testing::Values(OutcomeCase{"completed", PurchaseOutcome::Completed, true},
                                           OutcomeCase{"cancelled", PurchaseOutcome::Cancelled, false},
                                           OutcomeCase{"failed", PurchaseOutcome::Failed, false},
                                           OutcomeCase{"pending", PurchaseOutcome::Pending, false},
                                           OutcomeCase{"no such word", PurchaseOutcome::Completed, true}));

TEST_F(Store, APendingPurchaseCompletesWhenTheStoreApprovesIt) {
    SetOutcome("pending");
    store.Purchase(kJeep);
    Run(1.1);
    EXPECT_EQ(store.pending(), std::vector<std::string>{kJeep});
    EXPECT_EQ(store.CompletePending(), 1u);
    EXPECT_EQ(heard.size(), 1u) << "the answer comes through the queue, not inside the call";
    // A single tick is enough to deliver the queued answer.
    Run(0.02);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].outcome, PurchaseOutcome::Completed);
    EXPECT_TRUE(store.Owns(kJeep));
    EXPECT_EQ(store.CompletePending(), 0u);
}

TEST_F(Store, APendingPurchaseCompletesByItselfWhenTheSettingsGiveItATime) {
    SetOutcome("pending");
    engine.Service<Settings>().Set(InAppStore::kPendingSeconds, nlohmann::json(2));
    store.Purchase(kJeep);
    // The sheet takes 1 second and the approval 2 more, so the purchase is still open at 2.9
    // seconds and owned by 3.1.
    Run(2.9);
    EXPECT_FALSE(store.Owns(kJeep));
    Run(0.2);
    EXPECT_TRUE(store.Owns(kJeep));
    EXPECT_TRUE(store.pending().empty());
}

TEST_F(Store, ThePlayerAtAWindowAnswersTheSheetAtOnce) {
    SetOutcome("cancelled");
    store.Purchase(kJeep);
    EXPECT_TRUE(store.ConfirmByPlayer()) << "a player who confirms buys, whatever the script would do";
    // The first answer closed the sheet, so there is nothing left to confirm.
    EXPECT_FALSE(store.ConfirmByPlayer());
    store.Purchase(kLevels);
    EXPECT_TRUE(store.CancelByPlayer());
    // Runs past the time both sheets would have ended by themselves; a count of two shows that
    // neither purchase is answered a second time.
    Run(1.5);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].outcome, PurchaseOutcome::Completed);
    EXPECT_EQ(heard[1].outcome, PurchaseOutcome::Cancelled);
    EXPECT_TRUE(store.Owns(kJeep));
    EXPECT_FALSE(store.Owns(kLevels));
}

TEST_F(Store, WhatCannotBeBoughtFailsWithoutASheet) {
    store.Purchase("shop.nothing");
    store.Purchase(kJeep);
    store.Purchase(kLevels);  // while the jeep's sheet is open
    // Lets the jeep's sheet finish while the network is still up, so the last purchase fails for
    // the lost connection and not for an open sheet.
    Run(1.1);
    engine.Service<Application>().SetInternetReachability(NetworkReachability::NotReachable);
    store.Purchase(kLevels);
    EXPECT_FALSE(store.Current());
    Run(0.02);
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0].reason, "the store sells no such product");
    EXPECT_EQ(heard[1].reason, "another purchase is open");
    EXPECT_EQ(heard[2].outcome, PurchaseOutcome::Completed);
    EXPECT_EQ(heard[3].reason, "the store cannot be reached");
    // Index 2 is left out because it is the jeep's own completed purchase.
    for (std::size_t i : {0u, 1u, 3u}) EXPECT_EQ(heard[i].outcome, PurchaseOutcome::Failed) << i;
}

TEST_F(Store, TheAccountsPurchasesAreRestoredAndNeverBoughtTwice) {
    // One product is owned through the settings and the other is bought in this run, so the
    // restore has to merge both sources.
    engine.Service<Settings>().Set(InAppStore::kOwned, nlohmann::json::array({kLevels}));
    store.Purchase(kJeep);
    Run(1.1);
    EXPECT_EQ(engine.prefs().GetString(InAppStore::kPurchasesPref), kJeep) << "the store keeps what it sold";
    // Drops the update of the first purchase, leaving two from the restore and one from the
    // repeated purchase.
    heard.clear();
    store.RestorePurchases();
    store.Purchase(kJeep);
    EXPECT_FALSE(store.Current()) << "owned already: no sheet";
    Run(0.02);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].productId, kLevels);
    EXPECT_EQ(heard[1].productId, kJeep);
    for (const PurchaseUpdate& u : heard) {
        EXPECT_EQ(u.outcome, PurchaseOutcome::Completed);
        EXPECT_TRUE(u.restored);
    }
    // Neither the restore nor the repeat adds a second jeep entry, and the product owned through
    // the settings is not written here either.
    EXPECT_EQ(engine.prefs().GetString(InAppStore::kPurchasesPref), kJeep);
}

}  // namespace
}  // namespace furrow::test
