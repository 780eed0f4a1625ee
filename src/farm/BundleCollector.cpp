/*
 * Runs bale collecting from trigger contacts. The gate offers the button, the start and stop
 * methods switch the shared flag, and bales count only while it is on. The trolley stack is filled
 * in a later step, when the end of the pickup animation leads to ActivateBundlesInTrolly. Both
 * steps work from the inherited total and a count of standing bales, so Start takes the first
 * count.
 */
#include "farm/BundleCollector.h"

#include "farm/FarmRunFlags.h"
#include "farm/MinimapMarkers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/reflection/TypeBuilder.h"

#include <cmath>

namespace furrow {

namespace {
const std::string kBaleTag = "Finish";
}  // namespace

bool BundleCollector::collecting() const { return engine().Service<FarmRunFlags>().collecting; }
void BundleCollector::startCollectingBundle() { SetCollecting(true); }
void BundleCollector::stopCollectingBundle() { SetCollecting(false); }

void BundleCollector::SetCollecting(bool on) {
    // Kept in the run's shared flags, not in a member, and set even when there is no cart to move.
    engine().Service<FarmRunFlags>().collecting = on;
    ShowSwitchedOn(BushesBtn, on);
    if (Animator* cart = CartAnimator.get()) cart->SetBool("up", on);
    else log().Info("BundleCollector: no CartAnimator to move the cart");
}

void BundleCollector::Start() {
    FirstCount(kBaleTag);
    // The shared flag may already be on when this collector starts.
    OfferRunningTask(BushesBtn, collecting(), "BushesBtn");
}

void BundleCollector::OnTriggerEnter(Collider& other) {
    GameObject& entering = other.gameObject();
    if (entering.CompareTag("BushesGate") && !collecting()) SetShown(*this, BushesBtn, true, "BushesBtn");
    if (entering.CompareTag(kBaleTag) && collecting()) MeetBale(entering);
}

void BundleCollector::MeetBale(GameObject& bale) {
    const int standing = CountAndHide(bale, kBaleTag);
    SetShown(*this, Bundle, true, "Bundle");
    // The bale just met is still in standing: of 10 bales, the first gives 10 - 10 = 0 and the
    // last 10 - 1 = 9, so the finish below has to show 100 itself.
    current = PercentOf(total - float(standing), total);
    ShowProgress(current);
    PayForItem();
    if (standing <= kFinishAtOrBelow) {
        ShowProgress(100);
        RerunMission();
        minimap_markers::SwitchOff(currentMap.get(), minimap_markers::kMarkerType, minimap_markers::kMarkerFlag, *this);
    }
}

void BundleCollector::ActivateBundlesInTrolly() {
    if (BundlesToActivate.empty()) return;
    // The bales picked up before the latest one: its 0-based index.
    const float picked = std::trunc(total - float(latestCount()));
    // Tested while still a float, because converting a negative one to size_t is undefined. With a
    // total of 10 and a latest count of 8, picked is 2, the third entry.
    if (picked < 0 || picked >= float(BundlesToActivate.size())) {
        log().Info("BundleCollector: pickup " + WholeNumberText(picked) + " is beyond the trolley stack of " +
                   std::to_string(BundlesToActivate.size()));
        return;
    }
    if (GameObject* stacked = BundlesToActivate[std::size_t(picked)].get()) stacked->SetActive(true);
    else log().Info("BundleCollector: trolley stack entry " + WholeNumberText(picked) + " is empty");
}

// The quoted names are separate from the C++ ones: TotalBundles, for example, is the inherited
// total.
FURROW_REGISTER(BundleCollector, [](auto& t) {
    t.ReadOnly("Collecting", &BundleCollector::collecting);
    t.ReadOnly("Bundles", [](const BundleCollector& c) { return c.Standing(kBaleTag); });
    t.Field("BundlesToActivate", &BundleCollector::BundlesToActivate);
    t.Field("TotalBundles", &BundleCollector::total);
    t.Field("CurrentBundles", &BundleCollector::current);
    t.Field("BushesBtn", &BundleCollector::BushesBtn);
    t.Field("Bundle", &BundleCollector::Bundle);
    t.Field("CartAnimator", &BundleCollector::CartAnimator);
    t.Field("currentMap", &BundleCollector::currentMap);
    t.Field("TaskProgress", &BundleCollector::TaskProgress);
    t.Method("startCollectingBundle", &BundleCollector::startCollectingBundle);
    t.Method("stopCollectingBundle", &BundleCollector::stopCollectingBundle);
    t.Method("ActivateBundlesInTrolly", &BundleCollector::ActivateBundlesInTrolly);
});

}  // namespace furrow
