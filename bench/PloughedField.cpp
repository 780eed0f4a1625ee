/*
 * Builds a ploughing session in its own engine and drives a tractor through it, leaving the timing
 * to the caller. The constructor lays out the items, works out the lanes from the same grid and
 * ticks until the plough can be lowered. Drive then follows the stored turning points one fixed
 * step at a time, and itemsMet compares the items built with those still found by tag.
 */
#include "PloughedField.h"

#include "farm/PloughingHandler.h"
#include "farm/tractorScript.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Text.h"
#include "session/GamePlayHandlerNew.h"

#include <cmath>

namespace furrow {

namespace {

constexpr float kItemHeight = 0.5f;
constexpr float kRunOut = 2.5f;  // lanes start and end this far beyond the outer rows
constexpr float kLift = 10;      // the baseline drives this high above the field

BoxCollider& Trigger(GameObject& object, const Vector3& size) {
    auto* box = object.AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
    return *box;
}

}  // namespace

// The flag changes nothing but the driving height, so both variants build the same items and run
// the same path, and their times can be subtracted. At least one item is needed, since the row
// count divides by side.
PloughedField::PloughedField(int items, bool overTheField) : engine_(std::make_unique<Engine>()), items_(items) {
    Engine& e = *engine_;
    e.log().SetEcho(false);
    GameObject& sessionObject = e.CreateObject("Session");
    auto* session = sessionObject.AddComponent<GamePlayHandlerNew>();
    session->coinsText = e.CreateObject("Coins").AddComponent<Text>();
    session->ConnectBtn = &e.CreateObject("ConnectBtn");

    // The smallest square that holds the items: 200 items give 15 columns, and 14 rows below.
    const int side = int(std::ceil(std::sqrt(double(items))));
    for (int i = 0; i < items; ++i) {
        GameObject& item = e.CreateObject("Flower");
        item.SetTag("Flower");
        item.transform().SetPosition({float(i % side) * kSpacing, kItemHeight, float(i / side) * kSpacing});
        Trigger(item, Vector3::one());
    }
    const int rows = (items + side - 1) / side;
    const float farZ = float(rows - 1) * kSpacing + kRunOut;
    const float height = overTheField ? kItemHeight : kItemHeight + kLift;
    // One lane for three columns, rounded up: 15 columns give 5 lanes. The plough's box reaches
    // 1.5 m to each side, which overlaps the unit boxes of the columns 1.25 m away but not those
    // at 2.5 m, where the next lane's columns begin.
    for (int lane = 0; lane < (side + 2) / 3; ++lane) {
        const float x = float(3 * lane + 1) * kSpacing;
        const bool up = lane % 2 == 0;
        lanes_.push_back({x, height, up ? -kRunOut : farZ});
        lanes_.push_back({x, height, up ? farZ : -kRunOut});
    }

    // The tractor starts short of the field with the parked plough on its hitch.
    GameObject& tractor = e.CreateObject("Tractor");
    tractor.transform().SetPosition(lanes_.front());
    tractor_ = tractor.AddComponent<Rigidbody>();
    tractor_->SetKinematic(true);
    tractor_->SetUseGravity(false);
    auto* hitch = tractor.AddComponent<tractorScript>();
    hitch->MachinaryTriggers = {&Trigger(tractor, {1, 1, 1})};
    GameObject& copy = e.CreateObject("AttachedPlough", &tractor.transform());
    copy.SetActive(false);
    Trigger(copy, {3, 1, 1});
    plough_ = copy.AddComponent<PloughingHandler>();
    plough_->TaskProgress = e.CreateObject("Progress").AddComponent<Text>();
    plough_->taskButton = &e.CreateObject("PlowBtn");
    hitch->Machinary = {nullptr, &copy, nullptr, nullptr, nullptr};
    GameObject& parked = e.CreateObject("ParkedPlough");
    // Placed on the tractor at lane height, so the triggers overlap from the start in the raised
    // variant too.
    parked.transform().SetPosition(lanes_.front());
    e.CreateObject("PlowTrigger", &parked.transform()).SetTag("Plow");
    Trigger(parked.transform().GetChild(0)->gameObject(), {1, 1, 1});

    // Hitch, count the field, lower the plough: set-up, not part of the drive.
    e.Tick(Time::kFixedDeltaTime);
    e.Tick(Time::kFixedDeltaTime);
    plough_->plowDown();
}

// Defined here because the header only declares Engine, and unique_ptr needs the complete type to
// delete it.
PloughedField::~PloughedField() = default;

int PloughedField::Drive() {
    const float step = kMetresPerSecond * float(Time::kFixedDeltaTime);
    int frames = 0;
    Vector3 at = lanes_.front();
    for (const Vector3& target : lanes_) {
        // Stops within one step of the target, so the tractor does not overshoot. The remainder is
        // taken over by the assignment after the loop, without a tick of its own, which keeps
        // rounding errors from adding up across lanes.
        while (Vector3::Distance(at, target) > step) {
            at = at + (target - at).normalized() * step;
            tractor_->MovePosition(at);
            // The completion dialog freezes the game 3.5 s after the level
            // completes; the drive goes on, as it measures the field.
            engine_->SetTimeScale(1);
            engine_->Tick(Time::kFixedDeltaTime);
            ++frames;
        }
        at = target;
    }
    // Two more steps deliver the last touches.
    for (int i = 0; i < 2; ++i, ++frames) engine_->Tick(Time::kFixedDeltaTime);
    return frames;
}

// Counts from construction, so a second drive adds nothing for items already hidden.
std::int64_t PloughedField::itemsMet() const {
    return std::int64_t(items_) - std::int64_t(engine_->CountWithTag("Flower"));
}

}  // namespace furrow
