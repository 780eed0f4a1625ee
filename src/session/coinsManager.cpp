/*
 * Keeps a set of labels equal to the stored coin balance by comparing the store with the number
 * last shown.
 */
#include "session/coinsManager.h"

#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/ui/Text.h"
#include "platform/prefs/PreferenceStore.h"

#include <string>

namespace furrow {

void coinsManager::Refresh() {
    // Remembering the number is what keeps LateUpdate from rewriting the labels on each call while
    // the balance stays the same.
    shown_ = engine().prefs().GetInt(PrefKeys::Coins, 0);
    const std::string text = std::to_string(shown_);
    for (const Ref<Text>& label : coinsTexts)
        if (Text* t = label.get()) t->SetText(text);
}

// Coins change through several accessors, so the labels follow the store itself.
void coinsManager::LateUpdate() {
    if (engine().prefs().GetInt(PrefKeys::Coins, 0) != shown_) Refresh();
}

FURROW_REGISTER(coinsManager, [](auto& t) {
    t.Field("coinsTexts", &coinsManager::coinsTexts);
    t.Method("Refresh", &coinsManager::Refresh);
});

}  // namespace furrow
