#pragma once

#include "farm/FieldTask.h"

#include <vector>

namespace furrow {

class Animator;
class Collider;

// The bale collector: while collecting, every "Finish" bale met is hidden,
// pays its coins and advances the progress, and shows the pickup bale, whose
// animation then shows the next bale of the trolley stack. The last bale
// re-runs the level's mission and hides the field's minimap marker; it does
// not complete the level itself. The collecting flag is one value for every
// collector for the whole run.
class BundleCollector : public FieldTask {
    FURROW_COMPONENT(BundleCollector)

public:
    static constexpr int kFinishAtOrBelow = 1;

    std::vector<Ref<GameObject>> BundlesToActivate;  // the trolley stack, in showing order
    Ref<GameObject> BushesBtn;
    Ref<GameObject> Bundle;  // the pickup bale
    Ref<Animator> CartAnimator;
    Ref<GameObject> currentMap;  // carries the bale field's minimap marker

    bool collecting() const;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    void startCollectingBundle();
    void stopCollectingBundle();
    // Shows the trolley stack's bale for the latest pickup.
    void ActivateBundlesInTrolly();

private:
    void SetCollecting(bool on);
    void MeetBale(GameObject& bale);
};

}  // namespace furrow
