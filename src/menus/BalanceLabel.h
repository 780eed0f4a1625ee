#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

namespace furrow {

class Text;

// A balance the menus show ("Coins", "UserCash"), kept current while it is on
// screen: a video, the daily bonus or a purchase changes it under the menu.
class BalanceLabel : public Component {
    FURROW_COMPONENT(BalanceLabel)

public:
    std::string key = "Coins";  // the profile's int key
    std::string prefix;         // written before the number ("Cash ")
    Ref<Text> label;            // else the Text on this object

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
};

}  // namespace furrow
