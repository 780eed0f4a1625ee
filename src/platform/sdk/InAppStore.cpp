/*
 * Simulates a purchase from the confirmation sheet to the store's answer. Purchase opens the one
 * sheet, and its timer or the player ends it through Close, which completes the purchase, reports
 * it as cancelled or failed, or puts the id in pending_ to be completed later. Ownership is not
 * cached: it is worked out each time from the settings list and the record in the preferences.
 * Answers leave through Report, which queues the PurchaseUpdated event, so a caller never gets it
 * before its own call returns.
 */
#include "platform/sdk/InAppStore.h"

#include "platform/engine/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/settings/Settings.h"
#include "platform/engine/time/MainThreadQueue.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/sdk/AdBehaviour.h"

#include <algorithm>
#include <sstream>

namespace furrow {

namespace {

constexpr double kDefaultConfirmSeconds = 1.5;

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

InAppStore::InAppStore(Engine& engine) : engine_(engine) {}

// The match is exact and case-sensitive: "Completed" gives nothing.
std::optional<PurchaseOutcome> InAppStore::OutcomeFromName(std::string_view name) {
    if (name == "completed") return PurchaseOutcome::Completed;
    if (name == "cancelled") return PurchaseOutcome::Cancelled;
    if (name == "failed") return PurchaseOutcome::Failed;
    if (name == "pending") return PurchaseOutcome::Pending;
    return std::nullopt;
}

const char* InAppStore::NameOf(PurchaseOutcome outcome) {
    switch (outcome) {
    case PurchaseOutcome::Completed: return "completed";
    case PurchaseOutcome::Cancelled: return "cancelled";
    case PurchaseOutcome::Failed: return "failed";
    case PurchaseOutcome::Pending: return "pending";
    }
    return "failed";
}

std::optional<StoreProduct> InAppStore::Product(const std::string& id) const {
    const Settings& settings = engine_.Service<Settings>();
    // Product ids are dotted, so the catalogue is searched rather than walked as a settings path.
    const nlohmann::json* catalogue = settings.Find(kCatalogue);
    // An empty id, or a catalogue that is absent or not a JSON object, counts as a product that is
    // not listed.
    if (id.empty() || !catalogue || !catalogue->is_object()) return std::nullopt;
    const auto listing = catalogue->find(id);
    if (listing == catalogue->end() || !listing->is_object()) return std::nullopt;
    // A field that is absent or not text falls back instead of throwing: a listing without a title
    // shows its id, and one without a price shows an empty price.
    const auto text = [&](const char* key, const std::string& fallback) {
        const auto it = listing->find(key);
        return it != listing->end() && it->is_string() ? it->get<std::string>() : fallback;
    };
    return StoreProduct{id, text("title", id), text("price", "")};
}

// The account's purchases: made before this profile knew of them, and since.
std::vector<std::string> InAppStore::Purchases() const {
    // Settings ids come first, then recorded ones not yet in the list: a and b from the settings
    // with a record of "b c" give a, b, c. The record is split at whitespace, so an id must not
    // contain any.
    std::vector<std::string> ids = engine_.Service<Settings>().GetStringList(kOwned);
    std::istringstream kept(engine_.prefs().GetString(kPurchasesPref));
    for (std::string id; kept >> id;)
        if (!Contains(ids, id)) ids.push_back(id);
    return ids;
}

bool InAppStore::Owns(const std::string& id) const { return Contains(Purchases(), id); }

void InAppStore::RestorePurchases() {
    for (const std::string& id : Purchases()) Report({id, PurchaseOutcome::Completed, true, ""});
}

void InAppStore::Purchase(const std::string& id) {
    const std::optional<StoreProduct> product = Product(id);
    if (!product) return Report({id, PurchaseOutcome::Failed, false, "the store sells no such product"});
    if (sheet_) return Report({id, PurchaseOutcome::Failed, false, "another purchase is open"});
    // The network is checked before ownership, so buying a product that is already owned still
    // fails while offline.
    if (!engine_.Service<AdBehaviour>().Reachable())
        return Report({id, PurchaseOutcome::Failed, false, "the store cannot be reached"});
    if (Owns(id)) return Report({id, PurchaseOutcome::Completed, true, ""});
    // A negative setting counts as zero.
    const float seconds =
        std::max(0.0f, engine_.Service<Settings>().GetFloat(kConfirmSeconds, float(kDefaultConfirmSeconds)));
    // The number tells this sheet from later ones. If sheet 1 is cancelled and sheet 2 opens
    // before the first timer ends, that timer finds id 2 and leaves it open.
    const std::uint64_t sheet = ++lastSheet_;
    sheet_ = Sheet{*product, engine_.time().unscaledTime, seconds, sheet};
    engine_.log().Info("Store: confirming the test purchase of " + id);
    // The player at a window may have answered this sheet already.
    engine_.mainThread().Post(seconds, "The store's purchase of " + id, [this, sheet] {
        // The outcome is read when the sheet ends, not when it opens, so a setting changed in
        // between counts.
        if (sheet_ && sheet_->id == sheet) Close(ConfiguredOutcome());
    });
}

std::optional<ShownPurchase> InAppStore::Current() const {
    if (!sheet_) return std::nullopt;
    const double elapsed = engine_.time().unscaledTime - sheet_->openedAt;
    return ShownPurchase{sheet_->product, std::max(0.0, sheet_->seconds - elapsed)};
}

bool InAppStore::ConfirmByPlayer() {
    if (!sheet_) return false;
    const PurchaseOutcome outcome = ConfiguredOutcome();
    Close(outcome == PurchaseOutcome::Cancelled ? PurchaseOutcome::Completed : outcome);
    return true;
}

bool InAppStore::CancelByPlayer() {
    if (!sheet_) return false;
    Close(PurchaseOutcome::Cancelled);
    return true;
}

std::size_t InAppStore::CompletePending() {
    // The list is emptied before anything completes, so timers still queued for these ids find
    // them gone and do not complete them again. A moved-from vector has no guaranteed content,
    // hence the clear.
    const std::vector<std::string> waiting = std::move(pending_);
    pending_.clear();
    for (const std::string& id : waiting) Complete(id);
    return waiting.size();
}

PurchaseOutcome InAppStore::ConfiguredOutcome() const {
    const Settings& settings = engine_.Service<Settings>();
    const std::string name = settings.GetString(kOutcome, "completed");
    // An unknown word in the settings is reported and then treated as completed, so the purchase
    // still ends.
    if (const std::optional<PurchaseOutcome> outcome = OutcomeFromName(name)) return *outcome;
    settings.ReportIgnored(kOutcome, name, "completed, cancelled, failed or pending", "completed");
    return PurchaseOutcome::Completed;
}

void InAppStore::Close(PurchaseOutcome outcome) {
    // Copied first, because the reset destroys the sheet that holds the id. A sheet must be open
    // on entry, which the callers check.
    const std::string id = sheet_->product.id;
    sheet_.reset();
    switch (outcome) {
    case PurchaseOutcome::Completed: return Complete(id);
    case PurchaseOutcome::Cancelled: return Report({id, outcome, false, "the player cancelled"});
    case PurchaseOutcome::Failed: return Report({id, outcome, false, "the payment was declined"});
    case PurchaseOutcome::Pending: break;
    }
    // Only Pending gets this far. The product is not owned yet, so it can be bought again while it
    // waits; the check keeps its id in the list once.
    if (!Contains(pending_, id)) pending_.push_back(id);
    Report({id, outcome, false, ""});
    const float later = engine_.Service<Settings>().GetFloat(kPendingSeconds, 0);
    if (later <= 0) return;
    engine_.mainThread().Post(later, "The store's pending purchase of " + id, [this, id] {
        if (!Contains(pending_, id)) return;  // completed already
        std::erase(pending_, id);
        Complete(id);
    });
}

void InAppStore::Complete(const std::string& id) {
    // An id owned through the settings or the record is not written again, but the update is
    // reported either way. A record of "a b" with c completed becomes "a b c".
    if (!Owns(id)) {
        const std::string kept = engine_.prefs().GetString(kPurchasesPref);
        engine_.prefs().SetString(kPurchasesPref, kept.empty() ? id : kept + " " + id);
    }
    Report({id, PurchaseOutcome::Completed, false, ""});
}

void InAppStore::Report(PurchaseUpdate update) {
    engine_.mainThread().Post(0, "The store's answer about " + update.productId,
                              [this, update = std::move(update)] { PurchaseUpdated.Raise(update); });
}

}  // namespace furrow
