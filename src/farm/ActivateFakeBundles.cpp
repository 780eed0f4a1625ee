/*
 * Handles the end of the pickup animation: the active collector fills its trolley stack by one
 * bale, then this object hides itself.
 */
#include "farm/ActivateFakeBundles.h"

#include "farm/BundleCollector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void ActivateFakeBundles::ActivateBundles() {
    if (BundleCollector* collector = engine().FindObjectOfType<BundleCollector>()) collector->ActivateBundlesInTrolly();
    else log().Info("ActivateFakeBundles: no active BundleCollector to fill the trolley");
    // Reached with or without a collector, so the pickup bale hides either way.
    gameObject().SetActive(false);
}

FURROW_REGISTER(ActivateFakeBundles,
                [](auto& t) { t.Method("ActivateBundles", &ActivateFakeBundles::ActivateBundles); });

}  // namespace furrow
