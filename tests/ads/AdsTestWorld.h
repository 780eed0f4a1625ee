#pragma once

#include "ads/AdCallback.h"
#include "ads/AdsRemoteConfigManager.h"
#include "ads/MaxAdManager.h"
#include "ads/MyAdsManager.h"
#include "core/SceneTestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/services/Application.h"
#include "platform/engine/settings/Settings.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/sdk/AdBehaviour.h"
#include "platform/text/Expected.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace furrow::test {

// A screen that asks for rewards and counts what it is paid.
class RewardProbe : public Component {
    FURROW_COMPONENT(RewardProbe)
public:
    int rewards = 0;
    int skips = 0;
};

// A headless run with the simulated SDKs set to answer at once (no latency,
// always filled, never failing, watched to the end in one second), online, on
// a device with 8 GB. Tests change one behaviour at a time.
struct AdsWorld {
    static constexpr const char* kSettings = R"({
      "ads": {
        "network": {"appId": "pub-1~1", "twoGbBannerId": "pub-1/2gb-banner", "aboveTwoGbBannerId": "pub-1/big-banner",
                    "twoGbInterstitialId": "pub-1/2gb-inter", "aboveTwoGbInterstitialId": "pub-1/big-inter",
                    "rewardedId": "pub-1/rewarded", "rewardedInterstitialId": "pub-1/rewarded-inter",
                    "appOpenId": "pub-1/app-open", "rectBannerId": "pub-1/rect"},
        "second": {"gameId": "1234", "interstitialPlacement": "Interstitial_Android", "rewardedPlacement": "Rewarded_Android"},
        "mediation": {"sdkKey": "key_for_tests_only", "interstitialUnitId": "aaaa", "bannerUnitId": "bbbb",
                      "rewardedUnitId": "cccc", "rewardedInterstitialUnitId": "dddd", "mrecUnitId": "eeee"},
        "remoteConfig": {"environmentId": "00000000-0000-4000-8000-000000000000"}
      },
      "sdk": {
        "adNetwork": {"testIds": {"appId": "test~app", "banner": "test/banner", "interstitial": "test/inter",
                                  "rewarded": "test/rewarded", "rewardedInterstitial": "test/rewarded-inter",
                                  "appOpen": "test/app-open"}},
        "ads": {"default": {"fillRate": 1, "loadLatency": 0, "displayFailureRate": 0, "player": "watch", "adSeconds": 1}},
        "remoteConfig": {"fetch": "ok", "latency": 0, "values": {"HideAllAds": false, "Admob": true, "Mediation": true, "AdTimer": 0}}
      }
    })";

    AdsWorld() {
        engine.log().SetEcho(false);
        EXPECT_TRUE(settings().LoadText(kSettings, "test settings"));
        app().SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        app().SetSystemMemorySize(8192);
        // The managers run in the menu scene, whose start the primary one tells analytics.
        AddCodeScene(engine, "MyMenu");
        EXPECT_TRUE(engine.scenes().LoadSceneNow(0));
        engine.log().ClearCapture();  // what the ads write starts from here
    }

    Settings& settings() { return engine.Service<Settings>(); }
    Application& app() { return engine.Service<Application>(); }
    PreferenceStore& prefs() { return engine.prefs(); }

    void SetAds(const char* format, const char* behaviour) {
        ASSERT_TRUE(AdBehaviour::Apply(settings(), format, behaviour));
    }
    void Offline() { app().SetInternetReachability(NetworkReachability::NotReachable); }
    void RunFor(double seconds) { RunSeconds(engine, seconds); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0 / 60);
    }

    // The managers a launch creates, on one object as the boot scene has them.
    GameObject& AddManagers(bool primary = true, bool mediation = true) {
        GameObject& ads = engine.CreateObject("Ads");
        remote = ads.AddComponent<AdsRemoteConfigManager>();
        if (primary) myAds = ads.AddComponent<MyAdsManager>();
        if (mediation) max = ads.AddComponent<MaxAdManager>();
        return ads;
    }

    RewardProbe& AddScreen(const char* name = "Screen") {
        return *engine.CreateObject(name).AddComponent<RewardProbe>();
    }
    // The callbacks hold a weak handle to the probe, so they count only while it lives.
    static AdCallback Reward(RewardProbe& s) {
        return AdCallback(s, [r = Ref<RewardProbe>(&s)] { ++r->rewards; });
    }
    static AdCallback Skip(RewardProbe& s) {
        return AdCallback(s, [r = Ref<RewardProbe>(&s)] { ++r->skips; });
    }

    bool Logged(const std::string& line) {
        const auto& lines = engine.log().captured();
        return std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == line; });
    }
    int CountLogged(const std::string& line) {
        const auto& lines = engine.log().captured();
        return int(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == line; }));
    }
    // Every line written since `mark` (a count of lines written).
    std::vector<std::string> LinesSince(std::size_t mark) {
        std::vector<std::string> out;
        const auto& lines = engine.log().captured();
        const std::size_t first = lines.size() - (engine.log().written() - mark);
        for (std::size_t i = first; i < lines.size(); ++i) out.push_back(lines[i].text);
        return out;
    }

    Engine engine;
    AdsRemoteConfigManager* remote = nullptr;
    MyAdsManager* myAds = nullptr;
    MaxAdManager* max = nullptr;
};

struct AdsTestWorld : ::testing::Test, AdsWorld {};

}  // namespace furrow::test
