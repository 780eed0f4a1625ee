// Seeded soak of the ad layer: thousands of random facade calls while the
// simulated SDKs fill or not, fail to display, are watched, closed early or
// skipped, the network comes and goes and screens are left mid-ad. It checks
// that no reward is paid without an ad watched to the end, none twice, and
// none to a screen that is gone.
#include "ads/AdCallback.h"
#include "ads/AdsCounter.h"
#include "ads/AdsManager.h"
#include "ads/AdsRemoteConfigManager.h"
#include "ads/MaxAdManager.h"
#include "ads/MyAdsManager.h"
#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/services/Application.h"
#include "platform/engine/services/Random.h"
#include "platform/engine/settings/Settings.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/sdk/AdBehaviour.h"
#include "platform/sdk/FullScreenAdDisplay.h"
#include "platform/text/Expected.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace furrow {

// The screen that asked for an ad; the soak destroys some while their ad plays.
class SoakScreen : public Component {
    FURROW_COMPONENT(SoakScreen)
};
FURROW_REGISTER(SoakScreen, [](auto&) {});

namespace {

// Each kind is one path to a reward. RunSoak compares what a path paid with the finished ads of
// the formats belonging to that path, so every request must carry the kind that matches the facade
// or manager call it is passed to.
enum class Kind { FacadeRewarded, DirectRewarded, RewardedInterstitial };

// Book of every reward request in a run. A request is known by its index in requests, which stays
// valid because entries are appended and not removed; a reference would not survive the vector
// growing.
struct Ledger {
    struct Request {
        Kind kind;
        // Cleared by the soak when the screen is destroyed; the callback reads it to tell a late
        // payment.
        bool ownerAlive = true;
        int paid = 0;
        int skipped = 0;
    };
    std::vector<Request> requests;
    long paidTwice = 0;
    long paidToGoneScreen = 0;
    std::map<Kind, long> paid;
};

struct SoakFigures {
    long calls = 0;
    long rewards = 0;
    long skips = 0;
    long watchedRewarded = 0;
    long unearned = 0;  // rewards beyond the rewarded ads watched to the end, per path
    long paidTwice = 0;
    long paidToGoneScreen = 0;
    double gameSeconds = 0;
};

// Plays one run on a fresh engine and returns its figures. The seed goes into the settings and
// into the local Random that picks every step below, so a failing run can be repeated from its
// seed. Aborts the process if the settings do not load.
SoakFigures RunSoak(std::uint64_t seed, int calls) {
    Engine engine;
    engine.log().SetEcho(false);
    Settings& settings = engine.Service<Settings>();
    if (!settings.LoadDirectory("data/settings")) std::abort();  // the soak needs the game's own settings
    // These overrides come after the load so that they stand over the values from the files.
    settings.Set("seed", nlohmann::json(seed));
    settings.Set("sdk.ads.default.adSeconds", nlohmann::json(1.5));
    settings.Set("sdk.remoteConfig.latency", nlohmann::json(0.2));
    Application& app = engine.Service<Application>();
    app.SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    app.SetSystemMemorySize(4096);
    engine.prefs().SetInt(PrefKeys::Admob, 1);

    GameObject& ads = engine.CreateObject("Ads");
    ads.AddComponent<AdsRemoteConfigManager>();
    ads.AddComponent<MyAdsManager>();
    ads.AddComponent<MaxAdManager>();
    ads.AddComponent<AdsCounter>();

    Random random(seed);
    // Shared with every callback. The engine is declared earlier and so destroyed later than this
    // local pointer; a callback still held at that point keeps the ledger alive.
    auto ledger = std::make_shared<Ledger>();
    // Each screen with the ids of the requests it made, so that leaving it can mark them all.
    std::vector<std::pair<SoakScreen*, std::vector<std::size_t>>> screens;
    auto newScreen = [&] { screens.push_back({engine.CreateObject("Screen").AddComponent<SoakScreen>(), {}}); };
    for (int i = 0; i < 4; ++i) newScreen();

    // Books a request and returns the callback that reports on it. The entry stays with nothing
    // paid if no ad comes of it. The inner lambda copies the id, not screenIndex, because erasing
    // a screen shifts the indices after it.
    auto callback = [&](std::size_t screenIndex, Kind kind, bool skip) {
        const std::size_t id = ledger->requests.size();
        ledger->requests.push_back({kind});
        screens[screenIndex].second.push_back(id);
        return AdCallback(*screens[screenIndex].first, [ledger, id, skip] {
            Ledger::Request& r = ledger->requests[id];
            // Tested before the skip branch, so a skip callback that reaches a gone screen is
            // counted here too.
            if (!r.ownerAlive) ++ledger->paidToGoneScreen;
            if (skip) return void(++r.skipped);
            // Counts each payment after the first: three payments for one request add 2.
            if (++r.paid > 1) ++ledger->paidTwice;
            ++ledger->paid[r.kind];
        });
    };

    const std::vector<std::string>& formats = AdBehaviour::FormatNames();
    // "watch" is listed twice, so it is drawn two times in seven and the others once in seven.
    const char* behaviours[] = {"fill", "nofill", "fail-display", "watch", "watch", "close-early", "skip"};
    SoakFigures figures;
    for (int call = 0; call < calls; ++call) {
        if (random.value() < 0.3f)
            AdBehaviour::Apply(settings, formats[std::size_t(random.Range(0, int(formats.size())))],
                               behaviours[random.Range(0, int(std::size(behaviours)))]);
        if (random.value() < 0.05f)
            app.SetInternetReachability(app.internetReachability() == NetworkReachability::NotReachable
                                            ? NetworkReachability::ReachableViaCarrierDataNetwork
                                            : NetworkReachability::NotReachable);
        // Switches between paused and running, so ads are also asked for and shown while game time
        // stands still.
        if (random.value() < 0.05f) engine.SetTimeScale(engine.time().timeScale == 0 ? 1.0f : 0.0f);
        if (random.value() < 0.02f) app.SetSystemMemorySize(random.value() < 0.5f ? 3072 : 4096);
        if (random.value() < 0.01f) engine.prefs().SetInt(PrefKeys::No_Ads, random.value() < 0.5f ? 1 : 0);
        if (random.value() < 0.03f) {  // the player leaves a screen
            const std::size_t gone = std::size_t(random.Range(0, int(screens.size())));
            // Marked before the destruction, so a callback fired by the destruction itself already
            // counts as paid to a gone screen.
            for (std::size_t id : screens[gone].second) ledger->requests[id].ownerAlive = false;
            engine.Destroy(screens[gone].first->gameObject());
            // The replacement keeps four screens in the list, so the random index below has
            // something to pick. It is drawn after this step and cannot point at the screen just
            // removed.
            screens.erase(screens.begin() + long(gone));
            newScreen();
        }

        const std::size_t s = std::size_t(random.Range(0, int(screens.size())));
        switch (random.Range(0, 10)) {
        case 0: AdsManager::ShowInterstitial(engine); break;
        case 1: AdsManager::ShowRewardedVideo(engine, callback(s, Kind::FacadeRewarded, false)); break;
        case 2:
            // One call books two requests, one for the reward and one for the skip. The order in
            // which the arguments are evaluated is unspecified, so either may get the lower id;
            // nothing depends on it.
            AdsManager::ShowRewardedInterstitial(engine, callback(s, Kind::RewardedInterstitial, false),
                                                 callback(s, Kind::RewardedInterstitial, true));
            break;
        case 3: AdsManager::ShowBanner(engine); break;
        case 4: AdsManager::HideBanner(engine); break;
        case 5: AdsManager::ShowRectBanner(engine); break;
        case 6: AdsManager::HideRectBanner(engine); break;
        case 7: AdsManager::RemoveAdvertisements(engine); break;
        case 8:
            if (MyAdsManager* primary = MyAdsManager::Instance(engine))
                primary->ShowRewardedVideo(callback(s, Kind::DirectRewarded, false));
            break;
        default:
            if (MyAdsManager* primary = MyAdsManager::Instance(engine)) primary->ShowInterstitialAds();
            break;
        }
        ++figures.calls;
        // At most 89 frames, just under the 1.5 s set as adSeconds, so the next call can arrive
        // while an ad is still up.
        for (int f = random.Range(1, 90); f > 0; --f) engine.Tick(1.0 / 60);
    }
    for (int f = 0; f < 600; ++f) engine.Tick(1.0 / 60);  // let every ad on screen finish

    const FullScreenAdDisplay& display = engine.Service<FullScreenAdDisplay>();
    const long watchedMediation = long(display.WatchedToEnd(AdBehaviour::kMediationRewarded));
    // Both formats are added because a direct request does not record which of them showed its ad.
    const long watchedDirect =
        long(display.WatchedToEnd(AdBehaviour::kNetworkRewarded) + display.WatchedToEnd(AdBehaviour::kSecondRewarded));
    const long watchedInterstitial = long(display.WatchedToEnd(AdBehaviour::kNetworkRewardedInterstitial));
    // Clamped at zero for each path, so ads watched without a reward on one path cannot hide an
    // unearned reward on another. With 5 paid for 7 watched and 3 paid for 2 watched the sum is 0
    // + 1 = 1, while the plain totals, 8 against 9, would look fine.
    auto beyond = [](long paid, long watched) { return paid > watched ? paid - watched : 0; };
    figures.unearned = beyond(ledger->paid[Kind::FacadeRewarded], watchedMediation) +
                       beyond(ledger->paid[Kind::DirectRewarded], watchedDirect) +
                       beyond(ledger->paid[Kind::RewardedInterstitial], watchedInterstitial);
    figures.watchedRewarded = watchedMediation + watchedDirect + watchedInterstitial;
    for (const auto& [kind, n] : ledger->paid) figures.rewards += n;
    // Skips are summed from the requests because the callback returns before it touches the paid
    // map.
    for (const Ledger::Request& r : ledger->requests) figures.skips += r.skipped;
    figures.paidTwice = ledger->paidTwice;
    figures.paidToGoneScreen = ledger->paidToGoneScreen;
    figures.gameSeconds = engine.time().unscaledTime;
    return figures;
}

void BM_AdsSoak(benchmark::State& state) {
    // The ad identifiers come from the game's settings, as in a real run.
    if (!std::filesystem::is_directory("data/settings")) {
        // Tested here because RunSoak would abort the whole benchmark process instead of reporting
        // an error.
        state.SkipWithError("run from the repository root: data/settings is not here");
        return;
    }
    const int calls = int(state.range(0));
    std::uint64_t seed = 1;
    SoakFigures total;
    for (auto _ : state) {
        const SoakFigures run = RunSoak(seed++, calls);
        total.calls += run.calls;
        total.rewards += run.rewards;
        total.skips += run.skips;
        total.watchedRewarded += run.watchedRewarded;
        total.unearned += run.unearned;
        total.paidTwice += run.paidTwice;
        total.paidToGoneScreen += run.paidToGoneScreen;
        total.gameSeconds += run.gameSeconds;
        if (run.unearned || run.paidTwice || run.paidToGoneScreen) {
            // The run's figures are already in the totals at this point. SkipWithError does not
            // leave the loop by itself, hence the break.
            state.SkipWithError("a reward was paid without a finished ad, twice, or to a screen that is gone");
            break;
        }
    }
    // Totals over every seeded run (seeds 1, 2, 3, ...).
    state.counters["calls"] = double(total.calls);
    state.counters["rewards"] = double(total.rewards);
    state.counters["skips"] = double(total.skips);
    state.counters["watched_rewarded"] = double(total.watchedRewarded);
    state.counters["unearned"] = double(total.unearned);
    state.counters["paid_twice"] = double(total.paidTwice);
    state.counters["paid_to_gone_screen"] = double(total.paidToGoneScreen);
    state.counters["simulated_s"] = total.gameSeconds;
}
// The iteration count is fixed so that every invocation covers the same seeds, 1 to 3, and 30,000
// calls in all.
BENCHMARK(BM_AdsSoak)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace furrow
