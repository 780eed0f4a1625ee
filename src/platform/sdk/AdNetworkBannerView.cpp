/*
 * Simulates loading an ad into a banner view: LoadAd waits for the format's latency on the
 * main-thread queue, then checks the network and the fill and raises the failed or the loaded
 * event. The waiting load holds only a weak pointer, so the view must be owned by a shared_ptr,
 * and a load for a freed or destroyed view ends silently.
 */
#include "platform/sdk/AdNetworkBannerView.h"

#include "platform/engine/Engine.h"
#include "platform/engine/time/MainThreadQueue.h"
#include "platform/sdk/AdBehaviour.h"

namespace furrow {

AdNetworkBannerView::AdNetworkBannerView(Engine& engine, std::string unitId, AdSize size, AdPosition position)
    : engine_(engine), unitId_(std::move(unitId)), size_(size), position_(position) {}

void AdNetworkBannerView::LoadAd(const AdRequest&) {
    if (destroyed_) return;
    AdBehaviour& behaviour = engine_.Service<AdBehaviour>();
    const char* format = size_ == AdSize::MediumRectangle ? AdBehaviour::kNetworkRect : AdBehaviour::kNetworkBanner;
    // Numbered when requested, so the second LoadAd for unit "u" reports "banner u response 2"
    // even if the first one failed.
    const int load = ++loads_;
    std::weak_ptr<AdNetworkBannerView> weak = weak_from_this();
    engine_.mainThread().Post(behaviour.For(format).loadLatency, "Ad network banner load", [weak, format, load] {
        auto view = weak.lock();
        if (!view || view->destroyed_) return;
        AdBehaviour& b = view->engine_.Service<AdBehaviour>();
        // Both failures leave loaded_ and the response info as they were, so a banner from an
        // earlier load stays on screen.
        if (!b.Reachable()) return view->OnBannerAdLoadFailed.Raise(AdError{"Network error: the device is offline."});
        if (!b.DrawFill(format)) return view->OnBannerAdLoadFailed.Raise(AdError{"No fill."});
        view->loaded_ = true;
        view->responseInfo_ = "banner " + view->unitId_ + " response " + std::to_string(load);
        view->OnBannerAdLoaded.Raise();
        if (view->visible_) view->OnAdImpressionRecorded.Raise();
    });
}

}  // namespace furrow
