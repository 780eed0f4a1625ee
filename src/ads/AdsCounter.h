#pragma once

#include "platform/engine/objects/Component.h"

namespace furrow {

// A counter that alternates 0, 1, 0, 1 for the run, starting from the stored
// "CurrentAd" value each launch; it is never written back. One lives for the run.
class AdsCounter : public Component {
    FURROW_COMPONENT(AdsCounter)

public:
    static AdsCounter* instance(Engine& engine);

    int Counter = 0;

    void Awake() override;
    void Start() override;
    void ShowAds();
};

}  // namespace furrow
