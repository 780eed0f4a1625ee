/*
 * Fills in the completion dialog's two lines when it is enabled. The reward comes from the level
 * session and the balance from the preferences, so the balance includes the reward only if it was
 * stored beforehand.
 */
#include "session/CompletionSummary.h"

#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/ui/Text.h"
#include "platform/prefs/PreferenceStore.h"
#include "session/GamePlayHandlerNew.h"

#include <string>

namespace furrow {

void CompletionSummary::OnEnable() {
    const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine());
    // Without a session the line reads "Reward: +0".
    const int reward = session ? session->reward : 0;
    if (Text* label = rewardText.get()) label->SetText("Reward: +" + std::to_string(reward));
    if (Text* label = balanceText.get())
        label->SetText("Balance: " + std::to_string(engine().prefs().GetInt(PrefKeys::UserCash, 0)));
}

FURROW_REGISTER(CompletionSummary, [](auto& t) {
    t.Field("rewardText", &CompletionSummary::rewardText);
    t.Field("balanceText", &CompletionSummary::balanceText);
});

}  // namespace furrow
