#pragma once

#include "farm/FieldTask.h"

namespace furrow {

class Collider;
class ModelHinge;

// The baler: while baling, every "Flower" item met is hidden, pays its coins
// and advances the progress; the first item and every fifteenth after it
// spawn a bale, and the last item spawns one more and completes the level.
// The baling flag is one value for every baler for the whole run.
class BundleMakerMachine : public FieldTask {
    FURROW_COMPONENT(BundleMakerMachine)

public:
    static constexpr int kItemsPerBale = 15;
    static constexpr int kFinishAtOrBelow = 1;
    // The door stays up while a bale rolls out (its eject takes a second).
    static constexpr float kDoorOpenSeconds = 1.3f;

    Ref<GameObject> BushesBtn;
    Ref<GameObject> Bundle;  // the bale template
    Ref<ModelHinge> door;    // lifts as a bale rolls out, if the model has one

    bool baling() const;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    void startBundleMaker();
    void stopBundleMaker();

private:
    void SetBaling(bool on);
    void MeetItem(GameObject& item);
    // A copy of the template, put under the baler where the template stands,
    // its animator playing the eject.
    void SpawnBale();
};

}  // namespace furrow
