/*
 * Exercises the simulated ad networks, mediation, remote config and analytics on an engine that is
 * ticked by hand. The fixture supplies settings with a sure fill, a quarter-second load and a
 * two-second ad, so each result depends on the number of ticks run. Requests are made with
 * callbacks that store their result in locals, ticks pass, and then the locals are checked.
 * Together the tests cover failures offline, the life of a shown ad, how a show ends, the events
 * file and a start without a key.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/services/Application.h"
#include "platform/engine/settings/Settings.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/FullScreenAdDisplay.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/sdk/SecondAdNetwork.h"
#include "platform/text/Expected.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace furrow::test {
namespace {

struct SimulatedSdks : ::testing::Test {
    // A fill rate of 1 and a display failure rate of 0 take chance out of the ad tests; the
    // failures they expect come from the network state, a missing load or the player.
    SimulatedSdks() {
        engine.log().SetEcho(false);
        EXPECT_TRUE(engine.Service<Settings>().LoadText(R"({"sdk": {
            "ads": {"default": {"fillRate": 1, "loadLatency": 0.25, "displayFailureRate": 0, "player": "watch", "adSeconds": 2}},
            "remoteConfig": {"latency": 0, "values": {"Admob": true}}},
            "ads": {"second": {"rewardedPlacement": "Rewarded_Android"}}})",
                                                        "test"));
        SetOnline(true);
    }
    void SetOnline(bool online) {
        engine.Service<Application>().SetInternetReachability(
            online ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable);
    }
    void Run(double seconds) {
        // Rounds to whole ticks, so 0.25 seconds is 15 ticks and 0.1 seconds is 6.
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) engine.Tick(1.0 / 60);
    }
    Engine engine;
};

TEST_F(SimulatedSdks, OfflineEveryServiceFailsAsADeviceWould) {
    // Goes offline before the first request, so no service has loaded or fetched anything earlier
    // that could hide the failure.
    SetOnline(false);
    std::optional<std::string> networkError;
    engine.Service<AdNetwork>().Load(AdNetworkFormat::Interstitial, "pub/1", AdRequest{},
                                     [&](std::shared_ptr<AdNetworkAd> ad, std::optional<AdError> error) {
                                         EXPECT_FALSE(ad);
                                         // The fallback text keeps a callback without an error
                                         // distinct from a callback that never came, which leaves
                                         // networkError empty.
                                         networkError = error ? error->message : "no error";
                                     });
    SecondAdNetwork& second = engine.Service<SecondAdNetwork>();
    second.Initialize("1234", false, {});
    std::string secondError;
    SecondAdNetwork::LoadListener loadListener;
    loadListener.OnFailedToLoad = [&](const std::string&, SecondAdNetwork::LoadError e, const std::string&) {
        secondError = SecondAdNetwork::Name(e);
    };
    // Gives the second network ticks to finish initializing, so that the load fails for the
    // missing connection and not for a missing start.
    Run(0.1);
    second.Load("Rewarded_Android", loadListener);
    MediationSdk& mediation = engine.Service<MediationSdk>();
    // The key has to be set before InitializeSdk, which refuses to start without one.
    mediation.SetSdkKey("k");
    mediation.InitializeSdk();
    Run(0.1);
    std::string mediationError;
    // The listener is added before Load so that the failure cannot be missed.
    mediation.Events(MediationSdk::Format::Rewarded)
        .OnAdLoadFailedEvent.Add(
            [&](std::string, MediationSdk::ErrorInfo e) { mediationError = MediationSdk::Name(e.Code); });
    mediation.Load(MediationSdk::Format::Rewarded, "cccc");
    RemoteConfig& remote = engine.Service<RemoteConfig>();
    remote.SetEnvironmentID("env");
    std::optional<RemoteConfig::FetchStatus> fetched;
    remote.FetchCompleted.Add([&](RemoteConfig::ConfigResponse r) { fetched = r.status; });
    remote.FetchConfigs({}, {});
    // Half a second is twice the configured load latency, enough for the outstanding requests to
    // report.
    Run(0.5);
    EXPECT_EQ(networkError, "Network error: the device is offline.");
    EXPECT_EQ(secondError, "NETWORK_ERROR");
    EXPECT_EQ(mediationError, "NoNetwork");
    EXPECT_EQ(fetched, RemoteConfig::FetchStatus::Failed);
    // The settings do hold Admob as true, but a failed fetch delivers no values, so the caller's
    // default of false comes back.
    EXPECT_FALSE(remote.GetBool("Admob", false));
}

TEST_F(SimulatedSdks, AShownAdIsAStateTheFrontEndsCanDraw) {
    std::shared_ptr<AdNetworkAd> ad;
    engine.Service<AdNetwork>().Load(AdNetworkFormat::Rewarded, "pub/2", AdRequest{},
                                     [&](std::shared_ptr<AdNetworkAd> loaded, std::optional<AdError>) { ad = loaded; });
    // The load takes 0.25 seconds, so the ad is ready well before this ends.
    Run(0.5);
    ASSERT_TRUE(ad && ad->CanShowAd());
    std::vector<std::string> events;
    ad->OnAdFullScreenContentOpened.Add([&] { events.push_back("opened"); });
    ad->OnAdFullScreenContentClosed.Add([&] { events.push_back("closed"); });
    ad->Show([&](Reward) { events.push_back("reward"); });
    FullScreenAdDisplay& display = engine.Service<FullScreenAdDisplay>();
    Run(0.25);
    std::optional<ShownFullScreenAd> shown = display.Current();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->format, "network-rewarded");
    // 15 ticks of a 2-second ad leave 1.75 seconds; the tolerance of 0.02 covers a shift of one
    // tick, about 0.017.
    EXPECT_NEAR(shown->secondsLeft, 1.75, 0.02);
    EXPECT_FALSE(shown->closable);
    Run(0.5);
    // At 0.75 seconds the close button has appeared; at 0.25 it had not.
    EXPECT_TRUE(display.Current()->closable);
    // Brings the show to 2.25 seconds, past its planned end. The reward comes before the close
    // event, and callers may see both in that order.
    Run(1.5);
    EXPECT_FALSE(display.Current());
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "reward", "closed"}));
    EXPECT_FALSE(ad->CanShowAd());  // an ad is shown once
}

// The window's close button: refused before it shows, then the ad closes at
// once as closed early (no reward), and its own planned close does nothing later.
TEST_F(SimulatedSdks, APlayerClosingAFullScreenAdEarlyIsReportedAsClosedEarly) {
    std::shared_ptr<AdNetworkAd> ad;
    engine.Service<AdNetwork>().Load(AdNetworkFormat::Rewarded, "pub/2", AdRequest{},
                                     [&](std::shared_ptr<AdNetworkAd> loaded, std::optional<AdError>) { ad = loaded; });
    Run(0.5);
    ASSERT_TRUE(ad && ad->CanShowAd());
    std::vector<std::string> events;
    ad->OnAdFullScreenContentClosed.Add([&] { events.push_back("closed"); });
    ad->Show([&](Reward) { events.push_back("reward"); });
    FullScreenAdDisplay& display = engine.Service<FullScreenAdDisplay>();
    Run(0.25);
    // Only 0.25 seconds have passed and the ad is not yet closable, so the call returns false and
    // the ad stays up.
    EXPECT_FALSE(display.CloseByPlayer());
    EXPECT_TRUE(display.Current());
    Run(0.5);
    EXPECT_TRUE(display.CloseByPlayer());
    EXPECT_FALSE(display.Current());
    Run(0.1);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    // Moves past the 2-second mark where the ad would have ended by itself, to show that no reward
    // and no second close event follow.
    Run(2);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    // An ad closed early does not count as watched to the end.
    EXPECT_EQ(display.WatchedToEnd("network-rewarded"), 0u);
    EXPECT_FALSE(display.CloseByPlayer());
}

TEST_F(SimulatedSdks, TheSecondNetworkReportsHowTheShowEnded) {
    // The outcome joins the listener that was called with its value: a watched ad gives "complete
    // 0", a skipped one "complete 1".
    struct Case {
        const char* player;
        bool load;
        std::string outcome;
    };
    for (const Case& c : {Case{"watch", true, "complete 0"}, Case{"skip", true, "complete 1"},
                          Case{"watch", false, "failure NOT_READY"}}) {
        // Each case builds its own engine, so a loaded ad or a player setting from one case cannot
        // leak into the next; the fixture's engine is not used here.
        Engine e;
        e.log().SetEcho(false);
        EXPECT_TRUE(e.Service<Settings>().LoadText(
            R"({"sdk": {"ads": {"default": {"loadLatency": 0, "adSeconds": 1}}}})", "test"));
        e.Service<Settings>().Set("sdk.ads.default.player", nlohmann::json(c.player));
        e.Service<Application>().SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        SecondAdNetwork& second = e.Service<SecondAdNetwork>();
        second.Initialize("1234", true, {});
        // One tick separates Initialize from Load, and another separates Load from Show, since
        // even with a latency of 0 the work is given a tick to complete.
        e.Tick(1.0 / 60);
        // Leaving out the load is what makes the third case end in NOT_READY.
        if (c.load) second.Load("Interstitial_Android", {});
        e.Tick(1.0 / 60);
        std::string outcome;
        SecondAdNetwork::ShowListener listener;
        listener.OnShowComplete = [&](const std::string&, SecondAdNetwork::ShowCompletionState s) {
            outcome = "complete " + std::to_string(int(s));
        };
        listener.OnShowFailure = [&](const std::string&, SecondAdNetwork::ShowError err, const std::string&) {
            outcome = std::string("failure ") + SecondAdNetwork::Name(err);
        };
        second.Show("Interstitial_Android", listener);
        EXPECT_TRUE(outcome.empty());  // reported later, never inside the call
        // 120 ticks are 2 seconds, twice the length of the ad, so a full watch has time to report.
        for (int i = 0; i < 120; ++i) e.Tick(1.0 / 60);
        EXPECT_EQ(outcome, c.outcome) << c.player;
    }
}

TEST_F(SimulatedSdks, AnalyticsEventsAreLoggedAndAppendedAsJsonLines) {
    // The seed and the fixture's address in the name keep runs that share the temporary directory
    // apart.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("furrow-analytics-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    // Events are appended to the file, so lines left from an earlier run would break the count of
    // two below.
    std::filesystem::remove_all(folder);
    engine.Service<Settings>().Set("paths.analytics", nlohmann::json(folder.string()));
    Analytics& analytics = engine.Service<Analytics>();
    analytics.LogEvent("level 3started", "level 3started", "started");
    analytics.LogEvent("main_menu_started", "main_menu_started", "started");
    EXPECT_TRUE(engine.log().Contains("Analytics event \"level 3started\": level 3started = started"));
    std::ifstream in(folder / Analytics::kEventsFile);
    std::string line;
    // Each line is parsed as a JSON document of its own; a malformed line throws and fails the
    // test.
    std::vector<nlohmann::json> lines;
    while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "level 3started");
    EXPECT_EQ(lines[0]["parameter"], "level 3started");
    EXPECT_EQ(lines[0]["value"], "started");
    EXPECT_EQ(lines[1]["event"], "main_menu_started");
    std::filesystem::remove_all(folder);
}

TEST_F(SimulatedSdks, MediationWithoutAKeyDoesNotStart) {
    MediationSdk& mediation = engine.Service<MediationSdk>();
    mediation.InitializeSdk();
    // Leaves 12 ticks for a delayed start to show itself before the state is checked.
    Run(0.2);
    EXPECT_FALSE(mediation.IsInitialized());
    EXPECT_TRUE(engine.log().Contains("Mediation SDK: no SDK key is set; not initialising"));
}

}  // namespace
}  // namespace furrow::test
