/*
 * Runs two jobs of one machine: harvesting a crop item by item, and unloading into a trailer.
 * Start_Harvester and Stop_Harvester flip the flag that decides whether a crop contact counts, and
 * move the header and reel to match. A trailer contact makes StartUnloading hold tractor and
 * trailer; Update then advances the fill percent and grows the heap, each under its own flag.
 * After the delay EnableTractor ends the fill, releases both vehicles and re-runs the mission.
 */
#include "farm/HarvestingHandler.h"

#include "farm/MinimapMarkers.h"
#include "farm/MoveAndRotate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "session/FarmLevelCamera.h"

#include <algorithm>

namespace furrow {

namespace {

const std::string kCropTag = "Crop";

// Compared with a limit that is squared too, so no root is needed: a scale of (1, 2, 2) gives 9.
float SquaredLength(const Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

// A missing body is said, not fatal: the rest of the unloading still runs.
void SetKinematic(GameObject& object, bool kinematic, Log& log) {
    if (Rigidbody* body = object.GetComponent<Rigidbody>()) body->SetKinematic(kinematic);
    else log.Info("HarvestingHandler: " + object.name() + " has no rigid body to hold or release");
}

}  // namespace

void HarvestingHandler::Start() { FirstCount(kCropTag); }

void HarvestingHandler::Start_Harvester() {
    // Set at once, so crops count from this call on, without waiting for the header to rise.
    StartHarvest_ = true;
    ShowSwitchedOn(HarvestingButton, true);
    StartCoroutine("StartHarvestor", StartHarvestor());
}

Routine HarvestingHandler::StartHarvestor() {
    if (Animator* lifter = LifterAnimator.get()) lifter->SetBool("Up", true);
    else log().Info("HarvestingHandler: no LifterAnimator to raise the header");
    SetReelSpinning(true);
    co_await WaitForSeconds(1);
}

void HarvestingHandler::Stop_Harvester() {
    StartHarvest_ = false;
    ShowSwitchedOn(HarvestingButton, false);
    if (Animator* lifter = LifterAnimator.get()) lifter->SetBool("Up", false);
    else log().Info("HarvestingHandler: no LifterAnimator to lower the header");
    SetReelSpinning(false);
}

void HarvestingHandler::SetReelSpinning(bool spinning) {
    // The reel is the machine's first child's first child.
    Transform* body = transform().GetChild(0);
    // The reel is found by its place in the hierarchy, not by name, so reordering the first
    // children makes this look at another object.
    Transform* reel = body ? body->GetChild(0) : nullptr;
    if (MoveAndRotate* spin = reel ? reel->gameObject().GetComponent<MoveAndRotate>() : nullptr)
        spin->SetEnabled(spinning);
    else log().Info("HarvestingHandler: no MoveAndRotate on the reel of " + gameObject().name());
}

void HarvestingHandler::OnTriggerEnter(Collider& other) {
    GameObject& entering = other.gameObject();
    if (entering.CompareTag("Crop Gate") && !StartHarvest_) {
        SetShown(*this, HarvestingButton, true, "HarvestingButton");
        log().Info("its crop gate");
    }
    if (entering.CompareTag(kCropTag) && StartHarvest_) MeetCrop(entering);
    // Unlike the gate and crop checks, this one ignores StartHarvest_: a trailer starts unloading
    // during harvesting too, and ShowTrailerFill then leaves the label to the harvest.
    if (entering.CompareTag("Trailer")) StartUnloading(entering);
}

void HarvestingHandler::MeetCrop(GameObject& crop) {
    const int standing = CountAndHide(crop, kCropTag);
    log().Info("Crops Available :" + std::to_string(standing));
    // With a total of 200 and 151 standing, 49 of 200 is 24.5, kept as 24.
    current = PercentOf(total - float(standing), total);
    ShowProgress(current);
    PayForItem();
    if (standing <= kFinishAtOrBelow) {
        // Only the label goes to 100; current keeps the percent computed above.
        ShowProgress(100);
        log().Info("finished");
        CompleteLevel();
    }
}

void HarvestingHandler::StartUnloading(GameObject& trailer) {
    // The top of the trailer's hierarchy is taken as the tractor, so the trailer has to be
    // attached beneath it when it arrives.
    GameObject& tractor = trailer.transform().root().gameObject();
    SetArmAnimating(true);
    SetKinematic(tractor, true, log());
    SetKinematic(trailer, true, log());
    if (GameObject* spot = TempPos.get()) tractor.transform().SetPosition(spot->transform().position());
    else log().Info("HarvestingHandler: no TempPos to park the tractor at");
    WheatUp_ = true;
    unloading_ = true;
    unloadingSince_ = time().time;
    trailerFill_ = 0;
    ShowTrailerFill();
    Tractor_ = &tractor;
    Trolly_ = &trailer;
    // Not cancelled by a second trailer: each arrival releases 8 s after it.
    Invoke("EnableTractor", kUnloadSeconds);
}

void HarvestingHandler::Update() {
    if (unloading_) {
        // Two seconds into an 8-second unloading give 25; the cap keeps the value at 100 if a
        // frame comes after the full time.
        const float fill = PercentOf(std::min(float(time().time - unloadingSince_), kUnloadSeconds), kUnloadSeconds);
        // The fill moves in whole percents, so the label is rewritten when the number changes, not
        // on each frame.
        if (fill != trailerFill_) {
            trailerFill_ = fill;
            ShowTrailerFill();
        }
    }
    if (!WheatUp_) return;
    GameObject* heap = wheat.get();
    if (heap == nullptr) {
        log().Info("HarvestingHandler: no wheat heap to grow");
        // Ends the growth, so the line above is logged once per arrival instead of every frame.
        WheatUp_ = false;
        return;
    }
    Transform& t = heap->transform();
    if (SquaredLength(t.localScale()) < kHeapFullSquaredLength) {
        // Scaled by the frame time, so the heap grows at the same rate whatever the frame rate.
        const float step = kHeapGrowthPerSecond * time().deltaTime;
        t.SetLocalScale(t.localScale() + Vector3{step, step, step});
    }
    // Tested after the step, so growth stops in the frame that passes the limit. A heap already
    // past it skips the growth and just clears the flag.
    if (SquaredLength(t.localScale()) > kHeapFullSquaredLength) WheatUp_ = false;
}

// Unloading is the level's task while the harvester does not harvest: the
// progress shows how full the trailer is, not the 0% of an unharvested field.
// A machine without a progress label only unloads (no line per percent).
void HarvestingHandler::ShowTrailerFill() {
    if (!StartHarvest_ && TaskProgress) ShowProgress(trailerFill_);
}

void HarvestingHandler::EnableTractor() {
    // Also reachable as a registered method: with no unloading under way the fill is left alone,
    // but the release and the mission re-run still happen.
    if (unloading_) {
        unloading_ = false;
        // Set outright, since the last Update may have stopped short: 7.95 of 8 seconds gives 99.
        trailerFill_ = 100;
        ShowTrailerFill();
    }
    if (GameObject* tractor = Tractor_.get()) SetKinematic(*tractor, false, log());
    if (GameObject* trailer = Trolly_.get()) SetKinematic(*trailer, false, log());
    SetArmAnimating(false);
    if (GameObject* effect = wheatParticle.get()) effect->SetActive(false);
    RerunMission();
    // The harvester's spot is no longer marked on the minimap.
    FarmLevelCamera* camera = FarmLevelCamera::Of(engine());
    if (GameObject* spot = camera ? camera->HarvesterSpot() : nullptr)
        minimap_markers::SwitchOff(spot, minimap_markers::kMarkerType, minimap_markers::kMarkerFlag, *this);
    else log().Info("HarvestingHandler: no farm camera with a harvester spot to unmark");
}

// Switches the whole animator on or off, where the header is moved by setting its "Up" parameter.
void HarvestingHandler::SetArmAnimating(bool animating) {
    if (Animator* arm = Arm ? Arm->GetComponent<Animator>() : nullptr) arm->SetEnabled(animating);
    else log().Info("HarvestingHandler: no animator on the Arm to move");
}

FURROW_REGISTER(HarvestingHandler, [](auto& t) {
    t.ReadOnly("StartHarvest", &HarvestingHandler::harvesting);
    t.ReadOnly("WheatUp", &HarvestingHandler::heapGrowing);
    // Wrapped in a lambda because Standing needs the tag; each read builds a new list.
    t.ReadOnly("Crops", [](const HarvestingHandler& h) { return h.Standing(kCropTag); });
    t.ReadOnly("Trolly", &HarvestingHandler::trolly);
    t.ReadOnly("Tractor", &HarvestingHandler::tractor);
    t.ReadOnly("trailerFill", &HarvestingHandler::trailerFill);
    t.Field("HarvestingButton", &HarvestingHandler::HarvestingButton);
    t.Field("Arm", &HarvestingHandler::Arm);
    t.Field("wheat", &HarvestingHandler::wheat);
    t.Field("wheatParticle", &HarvestingHandler::wheatParticle);
    t.Field("TotalCrop", &HarvestingHandler::total);
    t.Field("CurrentCrop", &HarvestingHandler::current);
    t.Field("TempPos", &HarvestingHandler::TempPos);
    t.Field("TaskProgress", &HarvestingHandler::TaskProgress);
    t.Field("LifterAnimator", &HarvestingHandler::LifterAnimator);
    t.Method("Start_Harvester", &HarvestingHandler::Start_Harvester);
    t.Method("Stop_Harvester", &HarvestingHandler::Stop_Harvester);
    t.Method("EnableTractor", &HarvestingHandler::EnableTractor);
});

}  // namespace furrow
