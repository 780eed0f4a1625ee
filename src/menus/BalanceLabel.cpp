#include "menus/BalanceLabel.h"

#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/ui/Text.h"
#include "platform/prefs/PreferenceStore.h"

namespace furrow {

void BalanceLabel::Refresh() {
    Text* shown = label ? label.get() : gameObject().GetComponent<Text>();
    if (shown == nullptr) return;
    const std::string text = prefix + std::to_string(engine().prefs().GetInt(key, 0));
    if (shown->text() != text) shown->SetText(text);
}

FURROW_REGISTER(BalanceLabel, [](auto& t) {
    t.Field("key", &BalanceLabel::key);
    t.Field("prefix", &BalanceLabel::prefix);
    t.Field("label", &BalanceLabel::label);
});

}  // namespace furrow
