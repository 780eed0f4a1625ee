/*
 * Sets up a headless game session for tests and offers small probes on its outcome. Build creates
 * the session component and hangs levels, missions, labels and dialogs on it; a test then advances
 * time through RunFor and reads back visibility, prefs, log lines and ad requests. These go
 * through the scene's own engine member, so two scenes do not share state.
 */
#pragma once

#include "ads/AdsManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/engine/ui/Text.h"
#include "platform/prefs/PreferenceStore.h"
#include "session/GamePlayHandlerNew.h"

#include <string>

namespace furrow::test {

// A gameplay scene built in code: a session with ten level roots, ten
// missions, its dialogs and labels. Prefs are set before Build, as a menu
// would have left them.
struct SessionScene {
    SessionScene() { engine.log().SetEcho(false); }

    GamePlayHandlerNew& Build(float timer = 0) {
        // The scope spans creation and wiring, so the session's references are in place before it
        // closes.
        Engine::ConstructionScope scope(engine);
        GameObject& root = engine.CreateObject("Session");
        session = root.AddComponent<GamePlayHandlerNew>();
        session->Timer = timer;
        for (int i = 0; i < 10; ++i) {
            session->Levels.emplace_back(&engine.CreateObject("Level" + std::to_string(i)));
            session->Missions.emplace_back(&engine.CreateObject("Mission" + std::to_string(i)));
        }
        session->TimeText = engine.CreateObject("TimeText").AddComponent<Text>();
        session->coinsText = engine.CreateObject("CoinsText").AddComponent<Text>();
        session->TimeBar = &engine.CreateObject("TimeBar");
        session->GameCompleteDialogue = Hidden("GameCompleteDialogue");
        session->GameFailDialogue = Hidden("GameFailDialogue");
        session->ObjectiveDialogue = &engine.CreateObject("ObjectiveDialogue");
        session->FuelDialogue = Hidden("FuelDialogue");
        session->NotEnoughMoney = Hidden("NotEnoughMoney");
        return *session;
    }

    GameObject* Hidden(const std::string& name) {
        GameObject& o = engine.CreateObject(name);
        o.SetActive(false);
        return &o;
    }
    // An empty reference counts as not shown, and so does an active dialog under an inactive
    // parent.
    bool Shown(const Ref<GameObject>& o) const { return o && o->activeInHierarchy(); }
    void RunFor(double realSeconds) { HeadlessClock(engine).RunSeconds(realSeconds); }
    PreferenceStore& prefs() { return engine.prefs(); }
    // Adds one for each captured line equal to the whole text; a line that merely contains it is
    // not counted.
    int Lines(const std::string& text) {
        int n = 0;
        for (const auto& line : engine.log().captured()) n += line.text == text;
        return n;
    }

    // Interstitials the session asked the ad facade for.
    int InterstitialRequests() { return int(AdsManager::Requests(engine, "ShowInterstitial")); }

    Engine engine;
    // Null until Build runs; a further Build points it at the newer session.
    GamePlayHandlerNew* session = nullptr;
};

}  // namespace furrow::test
