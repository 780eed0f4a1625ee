#pragma once

#include "farm/FieldTask.h"
#include "platform/engine/time/Routine.h"

namespace furrow {

class Animator;
class Collider;

// The harvesting machine. Harvesting: passing the crop gate while idle shows
// the harvest button; once harvesting (header up, reel spinning) every "Crop"
// item met is hidden, pays its coins and advances the progress, and the last
// one completes the level. Unloading: a trailer touching the machine, working
// or not, parks its tractor at the unloading spot, frozen for 8 s of game
// time, while the arm moves and the grain heap grows.
class HarvestingHandler : public FieldTask {
    FURROW_COMPONENT(HarvestingHandler)

public:
    static constexpr int kFinishAtOrBelow = 1;
    static constexpr float kUnloadSeconds = 8;
    static constexpr float kHeapGrowthPerSecond = 0.1f;
    static constexpr float kHeapFullSquaredLength = 3;

    Ref<GameObject> HarvestingButton;
    Ref<GameObject> Arm;
    Ref<GameObject> wheat;
    Ref<GameObject> wheatParticle;
    Ref<GameObject> TempPos;  // the unloading spot
    Ref<Animator> LifterAnimator;

    bool harvesting() const { return StartHarvest_; }
    bool heapGrowing() const { return WheatUp_; }
    // The trailer being unloaded and the tractor pulling it.
    Ref<GameObject> trolly() const { return Trolly_; }
    Ref<GameObject> tractor() const { return Tractor_; }
    // The share of the unloading done, in whole percent: the trailer's fill.
    float trailerFill() const { return trailerFill_; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void Start_Harvester();
    void Stop_Harvester();
    // Runs only as the delayed call of a trailer's arrival.
    void EnableTractor();

private:
    Routine StartHarvestor();
    void MeetCrop(GameObject& crop);
    void StartUnloading(GameObject& trailer);
    void SetReelSpinning(bool spinning);
    void SetArmAnimating(bool animating);
    void ShowTrailerFill();

    bool StartHarvest_ = false;
    bool WheatUp_ = false;
    bool unloading_ = false;     // a trailer is being filled (until the first release)
    double unloadingSince_ = 0;  // game time of the latest trailer's arrival
    float trailerFill_ = 0;
    Ref<GameObject> Trolly_;
    Ref<GameObject> Tractor_;
};

}  // namespace furrow
