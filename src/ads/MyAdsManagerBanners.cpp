// MyAdsManager: the standard banner, the medium rectangle and the app-open ad.
#include "ads/AdEventLog.h"
#include "ads/MyAdsManager.h"
#include "ads/WhileAlive.h"
#include "platform/engine/Engine.h"

namespace furrow {

// Any earlier view is destroyed first, so the manager holds at most one standard banner view. The
// log handlers go on before a load is requested, so the result of the very first LoadAd is
// reported too. Nothing is requested here; LoadBanner does that.
void MyAdsManager::CreateBannerView() {
    log().Info("Creating banner view.");
    DestroyBanner();
    _bannerView = engine().Service<AdNetwork>().CreateBannerView(admobBannerId, AdSize::Banner, bannerPosition);
    ListenToAdEvents(_bannerView);
    log().Info("Banner view created.");
}

void MyAdsManager::LoadBanner() {
    // This check comes before the view is made, so with NoAds() true neither a view nor a request
    // comes into being.
    if (NoAds()) return;
    // A view is made only when none is held; later calls request a new ad into the same view.
    if (!_bannerView) CreateBannerView();
    log().Info("Loading banner ad.");
    _bannerView->LoadAd(AdRequest{});
}

void MyAdsManager::ShowBanner() {
    // The first call without a view runs ShowBanner, LoadBanner, CreateBannerView, LoadAd and
    // never reaches Show(); a second call finds the view and shows it.
    if (NoAds() || !Reachable()) return;
    if (!_bannerView) return LoadBanner();  // a new view appears by itself once loaded
    log().Info("Showing admob banner view.");
    _bannerView->Show();
}

void MyAdsManager::HideBanner() {
    // Hiding keeps the view, so ShowBanner can bring it back without a new load. After
    // DestroyBanner the next ShowBanner has to start from a load again.
    if (!_bannerView) return;
    log().Info("Hiding banner view.");
    _bannerView->Hide();
}

void MyAdsManager::DestroyBanner() {
    if (!_bannerView) return;
    log().Info("Destroying banner view.");
    // Destroy() goes to the view itself, while reset() only gives up this manager's reference. The
    // null pointer left behind is what makes LoadBanner build a new view.
    _bannerView->Destroy();
    _bannerView.reset();
}

void MyAdsManager::CreateRectBannerView(AdPosition _adPosition) {
    log().Info("Creating rect banner view.");
    DestroyRectBanner();
    _rectBannerView =
        engine().Service<AdNetwork>().CreateBannerView(admobRectBannerId, AdSize::MediumRectangle, _adPosition);
    ListenToAdEvents(_rectBannerView);
    log().Info("rect Banner view created.");
}

void MyAdsManager::LoadRectBanner(AdPosition _adPosition) {
    // The position counts only when a view has to be made. A view created at the bottom stays
    // there when a later call passes another position; DestroyRectBanner has to come first to move
    // it.
    if (!_rectBannerView) CreateRectBannerView(_adPosition);
    log().Info("Loading rect banner ad.");
    _rectBannerView->LoadAd(AdRequest{});
}

void MyAdsManager::ShowRectBanner(AdPosition _adPosition) {
    // As with the standard banner, a call without a view ends in a load and does not call Show()
    // itself.
    if (!_rectBannerView) return LoadRectBanner(_adPosition);
    log().Info("Showing rect banner view.");
    _rectBannerView->Show();
}

void MyAdsManager::HideRectBanner() {
    if (!_rectBannerView) return;
    log().Info("Hiding rect banner view.");
    _rectBannerView->Hide();
}

void MyAdsManager::DestroyRectBanner() {
    if (!_rectBannerView) return;
    log().Info("Destroying rect banner view.");
    _rectBannerView->Destroy();
    _rectBannerView.reset();
}

// Both views log alike; the loaded line reads its own view's response.
void MyAdsManager::ListenToAdEvents(const std::shared_ptr<AdNetworkBannerView>& view) {
    // The handler is stored in the view's own event, so capturing the shared pointer would make
    // the view keep itself alive after DestroyBanner or DestroyRectBanner let go of it.
    std::weak_ptr<AdNetworkBannerView> weak = view;
    view->OnBannerAdLoaded.Add(WhileAlive(*this, [weak](MyAdsManager& m) {
        const auto loaded = weak.lock();
        m.log().Info("Banner view loaded an ad with response : " +
                     (loaded ? loaded->GetResponseInfo() : std::string()));
    }));
    view->OnBannerAdLoadFailed.Add(WhileAlive(*this, [](MyAdsManager& m, const AdError& error) {
        m.log().Error("Banner view failed to load an ad with error : " + error.ToString());
    }));
    LogRoutineAdEvents(*this, *view, "Banner view");
    view->OnAdFullScreenContentClosed.Add(
        WhileAlive(*this, [](MyAdsManager& m) { m.log().Info("Banner view full screen content closed."); }));
}

void MyAdsManager::LoadAppOpenAd() {
    // The held ad goes before the request is sent, so until the answer arrives ShowAppOpenAd finds
    // nothing and logs that it is not ready.
    DestroyAppOpenAd();
    log().Info("Loading app open ad.");
    engine().Service<AdNetwork>().Load(
        AdNetworkFormat::AppOpen, admobAppOpenId, AdRequest{},
        WhileAlive(*this, [](MyAdsManager& m, std::shared_ptr<AdNetworkAd> ad, std::optional<AdError> error) {
            m.OnAppOpenLoaded(std::move(ad), std::move(error));
        }));
}

void MyAdsManager::ShowAppOpenAd() {
    if (_appOpenAd && _appOpenAd->CanShowAd()) {
        log().Info("Showing app open ad.");
        _appOpenAd->Show();
        return;
    }
    log().Error("App open ad is not ready yet.");
}

void MyAdsManager::DestroyAppOpenAd() {
    if (!_appOpenAd) return;
    log().Info("Destroying app open ad.");
    _appOpenAd->Destroy();
    _appOpenAd.reset();
}

void MyAdsManager::OnAppOpenLoaded(std::shared_ptr<AdNetworkAd> ad, std::optional<AdError> error) {
    if (error) return log().Error("App open ad failed to load an ad with error : " + error->ToString());
    if (!ad) return log().Error("Unexpected error: App open ad load event fired with  null ad and null error.");
    log().Info("App open ad loaded with response : " + ad->GetResponseInfo());
    // Two loads can overlap: the second LoadAppOpenAd finds nothing to destroy while the first is
    // still under way. The ad that arrived first is therefore destroyed here before the later one
    // takes its place.
    DestroyAppOpenAd();
    _appOpenAd = std::move(ad);
    // Counted from the moment the ad arrives, not from the request: an ad loaded at 09:30 gets
    // 13:30.
    _expireTime = engine().Service<Clock>().Now() + TIMEOUT;
    LogRoutineAdEvents(*this, *_appOpenAd, "App open ad");
    // Each load brings a new ad object, so the handlers are attached again every time. Closing one
    // ad requests the next, which passes through this method in turn.
    _appOpenAd->OnAdFullScreenContentClosed.Add(WhileAlive(*this, [](MyAdsManager& m) {
        m.log().Info("App open ad full screen content closed.");
        m.LoadAppOpenAd();
    }));
    _appOpenAd->OnAdFullScreenContentFailed.Add(WhileAlive(*this, [](MyAdsManager& m, const AdError& error) {
        m.log().Error("App open ad failed to open full screen content with error : " + error.ToString());
    }));
}

void MyAdsManager::OnAppStateChanged(AppState state) {
    log().Info(std::string("App State changed to : ") + AppStateName(state));
    // Other states are only logged. Coming to the foreground without a loaded ad is harmless to
    // the flow: ShowAppOpenAd logs an error and returns.
    if (state == AppState::Foreground) ShowAppOpenAd();
}

}  // namespace furrow
