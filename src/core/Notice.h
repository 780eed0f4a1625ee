#pragma once

#include "platform/engine/objects/Component.h"

namespace furrow {

// A short message ("Not enough coins"): it hides itself a few seconds after
// it is shown, on real time so a paused game still clears it, and when the
// screen it sits on closes, so it is not there again when that screen reopens.
class Notice : public Component {
    FURROW_COMPONENT(Notice)

public:
    static constexpr float kDefaultSeconds = 3;

    float seconds = kDefaultSeconds;  // how long it stays up
    float shownFor = 0;               // real seconds since it was shown

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace furrow
