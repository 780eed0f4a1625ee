/*
 * Ties the rectangle banner to this component's enabled state by forwarding both transitions to
 * AdsManager; it keeps no state of its own.
 */
#include "ads/ShowRectangularBanner.h"

#include "ads/AdsManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void ShowRectangularBanner::OnEnable() {
    AdsManager::ShowRectBanner(engine());
    log().Info("0");
}

void ShowRectangularBanner::OnDisable() { AdsManager::HideRectBanner(engine()); }

FURROW_REGISTER(ShowRectangularBanner, [](auto&) {});

}  // namespace furrow
