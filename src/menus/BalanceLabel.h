#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

#include <string>

namespace furrow {

class Text;

// A balance the menus show ("Coins", "UserCash"), kept current while it is on
// screen: a video, the daily bonus or a purchase changes it under the menu.
// A change made while it is shown counts up (or down) to the new balance
// over a moment of real time, easing out; a label that comes on screen shows
// the balance at once.
class BalanceLabel : public Component {
    FURROW_COMPONENT(BalanceLabel)

public:
    static constexpr float kCountSeconds = 0.6f;

    std::string key = "Coins";  // the profile's int key
    std::string prefix;         // written before the number ("Cash ")
    Ref<Text> label;            // else the Text on this object

    // The number on the label now, mid-count or not.
    long long shown() const { return shown_; }
    bool counting() const { return shown_ != target_; }

    void OnEnable() override;
    // Late in the frame, after every script and delayed call: a balance that
    // another script wrote to the label this frame (the level's coin counter)
    // is counted up to rather than shown at once.
    void LateUpdate() override;

private:
    void Show(long long value);

    long long from_ = 0, target_ = 0, shown_ = 0;
    float elapsed_ = 0;  // real seconds into the count
};

}  // namespace furrow
