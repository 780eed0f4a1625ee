#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/engine/ui/Text.h"
#include "session/GamePlayHandlerNew.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace furrow::test {

// A headless run with a level session (coin label, connect button) and
// helpers to lay out tagged trigger items and touch a machine with them, as
// physics would in a fixed step.
class FarmTestScene : public ::testing::Test {
protected:
    FarmTestScene() {
        engine.log().SetEcho(false);
        GameObject& sessionObject = engine.CreateObject("Session");
        coinsLabel = engine.CreateObject("Coins", &sessionObject.transform()).AddComponent<Text>();
        connectButton = &engine.CreateObject("ConnectBtn", &sessionObject.transform());
        connectButton->SetActive(false);
        session = sessionObject.AddComponent<GamePlayHandlerNew>();
        session->coinsText = coinsLabel;
        session->ConnectBtn = connectButton;
    }

    // A trigger item carrying `tag`, optionally under `parent`.
    GameObject& Item(const std::string& tag, Transform* parent = nullptr, const std::string& name = "Item") {
        GameObject& item = engine.CreateObject(name, parent);
        item.SetTag(tag);
        item.AddComponent<BoxCollider>()->SetTrigger(true);
        return item;
    }
    std::vector<GameObject*> Field(const std::string& tag, int count) {
        std::vector<GameObject*> items;
        for (int i = 0; i < count; ++i) items.push_back(&Item(tag));
        return items;
    }
    // One trigger entry on `machine`'s components, with `other`'s collider.
    void Touch(GameObject& machine, GameObject& other) {
        engine.SendToComponents(machine, "OnTriggerEnter",
                                [&](Component& c) { c.OnTriggerEnter(*other.GetComponent<Collider>()); });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0 / 60);
    }
    void RunSeconds(double seconds) { HeadlessClock(engine).RunSeconds(seconds); }

    int Coins() const { return session->Coins(); }
    std::vector<std::string> LogLines() {
        std::vector<std::string> lines;
        for (const LogLine& line : engine.log().captured()) lines.push_back(line.text);
        return lines;
    }
    bool Logged(const std::string& text) { return engine.log().Contains(text); }
    long LogCount(const std::string& text) {
        const auto lines = LogLines();
        return std::count(lines.begin(), lines.end(), text);
    }

    Engine engine;
    GamePlayHandlerNew* session = nullptr;
    Text* coinsLabel = nullptr;
    GameObject* connectButton = nullptr;
};

}  // namespace furrow::test
