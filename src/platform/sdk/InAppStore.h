#pragma once

#include "platform/sdk/SdkEvent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

class Engine;
class Settings;

// How a purchase ends, as the store reports it.
enum class PurchaseOutcome { Completed, Cancelled, Failed, Pending };

// A product the store sells, as its catalogue lists it.
struct StoreProduct {
    std::string id;
    std::string title;
    std::string price;  // as the store shows it, in the player's currency
};

// What the store tells the game about one product.
struct PurchaseUpdate {
    std::string productId;
    PurchaseOutcome outcome = PurchaseOutcome::Failed;
    bool restored = false;  // owned already, reported by RestorePurchases
    std::string reason;     // why it failed, for the log
};

// The confirmation sheet the store has on screen, as a front end draws it.
struct ShownPurchase {
    StoreProduct product;
    double secondsLeft = 0;  // until the simulated player confirms
};

// The simulated in-app store. Every product is bought once and kept (vehicles,
// all vehicles, all levels, no ads). A purchase shows a confirmation sheet for
// "sdk.store.confirmSeconds" of real time, then ends as "sdk.store.outcome"
// says: completed, cancelled, failed, or pending (completed later, by
// CompletePending or after "sdk.store.pendingSeconds" when that is above 0).
// The account's purchases are those of "sdk.store.owned" (bought before, on
// this or another device) and those completed since, which the store keeps
// under a key of its own in the preference store. Answers come through the
// main-thread queue, a frame later at the earliest.
class InAppStore {
public:
    static constexpr const char* kCatalogue = "sdk.store.products";
    static constexpr const char* kOutcome = "sdk.store.outcome";
    static constexpr const char* kOwned = "sdk.store.owned";
    static constexpr const char* kConfirmSeconds = "sdk.store.confirmSeconds";
    static constexpr const char* kPendingSeconds = "sdk.store.pendingSeconds";
    // The store's own record of completed purchases: product ids, one blank apart.
    static constexpr const char* kPurchasesPref = "InAppStore:purchases";

    explicit InAppStore(Engine& engine);

    SdkEvent<const PurchaseUpdate&> PurchaseUpdated;

    // Nothing when the catalogue does not list the product.
    std::optional<StoreProduct> Product(const std::string& id) const;
    bool Owns(const std::string& id) const;

    // Reports every product the account owns, each as a completed, restored update.
    void RestorePurchases();
    // Opens the confirmation sheet. An unknown product, a sheet already open or
    // no network is a failed update; a product owned already is reported
    // completed again (and restored) without a sheet.
    void Purchase(const std::string& id);
    // The sheet on screen, if any.
    std::optional<ShownPurchase> Current() const;
    // The player at a window answers the sheet: confirming ends it as the
    // settings say (a configured cancel counts as completed), cancelling ends
    // it cancelled. False while no sheet is open.
    bool ConfirmByPlayer();
    bool CancelByPlayer();
    // Completes every pending purchase now; how many there were.
    std::size_t CompletePending();
    const std::vector<std::string>& pending() const { return pending_; }

    // "completed", "cancelled", "failed", "pending"; nothing for another word.
    static std::optional<PurchaseOutcome> OutcomeFromName(std::string_view name);
    static const char* NameOf(PurchaseOutcome outcome);

private:
    struct Sheet {
        StoreProduct product;
        double openedAt;
        double seconds;
        std::uint64_t id;
    };
    PurchaseOutcome ConfiguredOutcome() const;
    void Close(PurchaseOutcome outcome);
    void Report(PurchaseUpdate update);
    void Complete(const std::string& id);
    std::vector<std::string> Purchases() const;

    Engine& engine_;
    std::optional<Sheet> sheet_;
    std::uint64_t lastSheet_ = 0;
    std::vector<std::string> pending_;
};

}  // namespace furrow
