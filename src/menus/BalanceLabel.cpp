/*
 * Polls a stored balance every frame and moves the displayed number towards it along an easing
 * curve. OnEnable starts with all three numbers equal, so nothing counts until the stored value
 * differs from the target.
 */
#include "menus/BalanceLabel.h"

#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/ui/Text.h"
#include "platform/prefs/PreferenceStore.h"

#include <cmath>

namespace furrow {

void BalanceLabel::OnEnable() {
    from_ = target_ = engine().prefs().GetInt(key, 0);
    Show(target_);
}

void BalanceLabel::LateUpdate() {
    const long long balance = engine().prefs().GetInt(key, 0);
    if (balance != target_) {
        // A change mid-count carries on from the number shown, never jumping back.
        from_ = shown_;
        target_ = balance;
        elapsed_ = 0;
    }
    if (shown_ == target_) return;
    // Unscaled time keeps the count running while the game is paused.
    elapsed_ += time().unscaledDeltaTime;
    const float t = std::min(1.0f, elapsed_ / kCountSeconds);
    // Cubic ease-out: from 100 to 200, half the time gives 1 - 0.5^3 = 0.875, so the label already
    // reads 188.
    const double eased = 1 - std::pow(1 - t, 3);
    Show(t >= 1 ? target_ : from_ + std::llround(double(target_ - from_) * eased));
}

void BalanceLabel::Show(long long value) {
    shown_ = value;
    Text* text = label ? label.get() : gameObject().GetComponent<Text>();
    if (text == nullptr) return;
    const std::string words = prefix + std::to_string(value);
    // Steps that round to the same number leave the text untouched.
    if (text->text() != words) text->SetText(words);
}

FURROW_REGISTER(BalanceLabel, [](auto& t) {
    t.Field("key", &BalanceLabel::key);
    t.Field("prefix", &BalanceLabel::prefix);
    t.Field("label", &BalanceLabel::label);
    t.ReadOnly("counting", &BalanceLabel::counting);
});

}  // namespace furrow
