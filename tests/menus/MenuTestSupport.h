/*
 * Gives the menu tests a headless engine to run in, with a profile object, empty scenes to open
 * and short helpers for frames, objects, preferences, log lines and ad requests. Each test gets
 * its own MenuTest and so its own engine, which keeps preferences and logs from leaking between
 * tests. Time moves only when a test calls Frame() or RunSeconds(), so whatever the menus do on a
 * tick has to be waited for.
 */
#pragma once

#include "ads/AdsManager.h"
#include "core/_DataManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/text/Expected.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace furrow::test {

// A headless run with the profile the boot scene would have made, and the
// gameplay scenes the menus open (empty, built in code).
struct MenuTest : ::testing::Test {
    MenuTest() {
        // Turns off the echo only: the lines are still captured, and LogCount() depends on that.
        engine.log().SetEcho(false);
        profileObject = &engine.CreateObject("Profile");
        profile = profileObject->AddComponent<_DataManager>();
        for (const char* scene : {"Boot", "MyMenu", "Gameplay", "GamePlay_City", "GamePlay_Desert"})
            AddScene(scene, [](Engine&) {});
    }

    // Wraps the build function in a loader that hands it straight back as a success, so opening
    // the scene reads no file and cannot fail in loading.
    void AddScene(std::string name, std::function<void(Engine&)> build) {
        engine.scenes().AddScene(std::move(name),
                                 [build](Engine&) -> Expected<ScenePopulate, Faults> { return build; });
    }

    GameObject& Object(std::string name, GameObject* parent = nullptr) {
        return engine.CreateObject(std::move(name), parent ? &parent->transform() : nullptr);
    }

    void Frame() { engine.Tick(1.0 / 60); }
    void RunSeconds(double seconds) { HeadlessClock(engine).RunSeconds(seconds); }
    std::string Scene() const { return engine.scenes().activeScene().name; }
    PreferenceStore& prefs() { return engine.prefs(); }

    // Compares the whole text of each line, so a part of a message, or one with a space missing,
    // counts as 0.
    std::size_t LogCount(const std::string& text) const {
        const auto& lines = engine.log().captured();
        return std::size_t(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == text; }));
    }
    // Requests that reached the ad facade.
    std::size_t AdRequests(const std::string& call) const { return AdsManager::Requests(engine, call); }

    // Mutable, so that const helpers such as Scene() and LogCount() still work on a non-const
    // engine.
    mutable Engine engine;
    GameObject* profileObject = nullptr;
    _DataManager* profile = nullptr;
};

}  // namespace furrow::test
