/*
 * Holds the single slot for the ad on screen. Play fills it and posts a timed close based on the
 * configured player reaction, but CloseByPlayer may come first. Both end in Close, which empties
 * the slot, counts ads watched to the end and passes the reaction to the SDK's callback.
 */
#include "platform/sdk/FullScreenAdDisplay.h"

#include "platform/engine/Engine.h"
#include "platform/engine/time/MainThreadQueue.h"

#include <algorithm>

namespace furrow {

FullScreenAdDisplay::FullScreenAdDisplay(Engine& engine) : engine_(engine) {}

std::optional<ShownFullScreenAd> FullScreenAdDisplay::Current() const {
    if (!shown_) return std::nullopt;
    // A 5 second ad opened 2 seconds ago has 3 seconds left and is closable, as 2 is past the 0.5
    // of the close button.
    const double elapsed = engine_.time().unscaledTime - shown_->openedAt;
    return ShownFullScreenAd{shown_->format, shown_->unitId, std::max(0.0, shown_->seconds - elapsed),
                             elapsed + kTimeEpsilon >= kCloseButtonAfter};
}

bool FullScreenAdDisplay::Play(const std::string& format, const std::string& unitId,
                               std::function<void(PlayerReaction)> closed) {
    if (shown_) return false;
    const AdFormatBehaviour behaviour = engine_.Service<AdBehaviour>().For(format);
    const PlayerReaction reaction = behaviour.player;
    const double full = behaviour.adSeconds;
    // A 5 second ad closes after 5 seconds for Watch, 2.5 for CloseEarly and 0.5 otherwise. The
    // maximum keeps an early close from preceding the close button: a 0.6 second ad closes at 0.5,
    // not at 0.3.
    const double open = reaction == PlayerReaction::Watch        ? full
                        : reaction == PlayerReaction::CloseEarly ? std::max(kCloseButtonAfter, full / 2)
                                                                 : kCloseButtonAfter;
    const std::uint64_t id = ++lastId_;
    shown_ = Shown{format, unitId, engine_.time().unscaledTime, full, id, std::move(closed)};
    // The player may have closed this one already, and another may be on screen.
    engine_.mainThread().Post(open, "Closing the " + format + " ad", [this, id, reaction] {
        if (shown_ && shown_->id == id) Close(reaction);
    });
    return true;
}

bool FullScreenAdDisplay::CloseByPlayer() {
    const std::optional<ShownFullScreenAd> shown = Current();
    if (!shown || !shown->closable) return false;
    // Closing an ad that has run out counts as watched, so the player still earns what watching
    // gives.
    Close(shown->secondsLeft <= kTimeEpsilon ? PlayerReaction::Watch : PlayerReaction::CloseEarly);
    return true;
}

void FullScreenAdDisplay::Close(PlayerReaction reaction) {
    // The slot is emptied before the callback runs, so the callback finds busy() false and may
    // start another ad. An ad must be in the slot on entry; both callers check that.
    Shown shown = std::move(*shown_);
    shown_.reset();
    if (reaction == PlayerReaction::Watch) ++watched_[shown.format];
    if (shown.closed) shown.closed(reaction);
}

std::size_t FullScreenAdDisplay::WatchedToEnd(const std::string& format) const {
    auto it = watched_.find(format);
    return it == watched_.end() ? 0 : it->second;
}

}  // namespace furrow
