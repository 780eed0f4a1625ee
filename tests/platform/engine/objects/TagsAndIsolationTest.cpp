#include "platform/engine/Recorder.h"
#include "platform/engine/objects/GameObject.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace furrow::test {
namespace {

TEST(EngineTags, CountsFollowActivationTagChangesAndDestroy) {
    Engine e;
    GameObject& field = e.CreateObject("Field");
    std::vector<GameObject*> flowers;
    for (int i = 0; i < 5; ++i) {
        GameObject& f = e.CreateObject("Flower" + std::to_string(i), &field.transform());
        f.SetTag("Flower");
        flowers.push_back(&f);
    }
    EXPECT_EQ(e.CountWithTag("Flower"), 5u);
    flowers[1]->SetActive(false);
    EXPECT_EQ(e.CountWithTag("Flower"), 4u);
    field.SetActive(false);
    EXPECT_EQ(e.CountWithTag("Flower"), 0u);
    EXPECT_EQ(e.FindWithTag("Flower"), nullptr);
    field.SetActive(true);
    EXPECT_EQ(e.CountWithTag("Flower"), 4u);
    flowers[2]->SetTag("Cut");
    EXPECT_EQ(e.CountWithTag("Flower"), 3u);
    EXPECT_EQ(e.FindWithTag("Cut"), flowers[2]);
    e.Destroy(flowers[0]);
    Frames(e, 1);
    EXPECT_EQ(e.CountWithTag("Flower"), 2u);
    for (GameObject* g : e.FindGameObjectsWithTag("Flower")) EXPECT_TRUE(g->activeInHierarchy());
}

// A number looked up before any object carries the tag follows it as its text does.
TEST(EngineTags, ATagNumberCountsAndComparesAsItsText) {
    Engine e;
    const std::uint32_t flower = e.TagIdOf("Flower");
    EXPECT_EQ(e.CountWithTag(flower), 0u);
    std::vector<GameObject*> flowers;
    for (int i = 0; i < 3; ++i) {
        flowers.push_back(&e.CreateObject("Flower"));
        flowers.back()->SetTag("Flower");
    }
    flowers[0]->SetActive(false);
    flowers[1]->SetTag("Cut");
    EXPECT_EQ(e.CountWithTag(flower), 1u);
    EXPECT_EQ(e.CountWithTag("Flower"), 1u);
    EXPECT_TRUE(flowers[2]->CompareTag(flower));
    EXPECT_FALSE(flowers[1]->CompareTag(flower));
    EXPECT_EQ(e.CountWithTag(e.TagIdOf("Cut")), 1u);
    EXPECT_EQ(e.CountWithTag(flower + 100), 0u);  // a number this engine never gave out
}

// A long run of shows, hides and retags against a plain list of what should
// be indexed: the index closes its gaps now and then, and an object it moved
// must still leave from where it now is.
TEST(EngineTags, ListsFollowEveryChangeInTheOrderObjectsWereIndexed) {
    Engine e;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 40; ++i) {
        objects.push_back(&e.CreateObject("Item" + std::to_string(i)));
        objects.back()->SetTag("Flower");
    }
    std::vector<GameObject*> expected = objects;
    auto drop = [&](GameObject* g) { expected.erase(std::find(expected.begin(), expected.end(), g)); };
    std::uint32_t seed = 7;
    for (int op = 0; op < 3000; ++op) {
        seed = seed * 1664525u + 1013904223u;
        GameObject* g = objects[(seed >> 8) % objects.size()];
        const bool listed = std::find(expected.begin(), expected.end(), g) != expected.end();
        if ((seed >> 4) % 8 == 0) {  // a retag leaves the list and comes back at its end
            g->SetTag("Cut");
            g->SetTag("Flower");
            if (listed) drop(g), expected.push_back(g);
        } else {
            g->SetActive(!g->activeSelf());
            if (listed) drop(g);
            else expected.push_back(g);
        }
        ASSERT_EQ(e.CountWithTag("Flower"), expected.size()) << "after change " << op;
        if (op % 7 == 0) {
            ASSERT_EQ(e.FindGameObjectsWithTag("Flower"), expected) << "after change " << op;
            ASSERT_EQ(e.FindWithTag("Flower"), expected.empty() ? nullptr : expected.front());
        }
    }
    for (GameObject* g : objects) g->SetActive(false);
    EXPECT_EQ(e.CountWithTag("Flower"), 0u);
    EXPECT_EQ(e.FindWithTag("Flower"), nullptr);
    EXPECT_TRUE(e.FindGameObjectsWithTag("Flower").empty());
    EXPECT_EQ(e.CountWithTag("Cut"), 0u);
}

TEST(EngineFind, ByNamePathAndComponentSeeOnlyActiveObjects) {
    Engine e;
    GameObject& root = e.CreateObject("Canvas");
    GameObject& panel = e.CreateObject("Panel", &root.transform());
    auto* r = panel.AddComponent<Recorder>();
    EXPECT_EQ(e.Find("Canvas/Panel"), &panel);
    EXPECT_EQ(e.Find("Panel"), &panel);
    EXPECT_EQ(e.FindObjectOfType<Recorder>(), r);
    panel.SetActive(false);
    EXPECT_EQ(e.Find("Panel"), nullptr);
    EXPECT_EQ(e.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(e.FindObjectOfType<Recorder>(/*includeInactive=*/true), r);
}

// Objects of one name share its text: each keeps it however the others go,
// and a rename or the last bearer's end takes the name out of finds.
TEST(EngineFind, ANameStaysWithEachObjectThatBearsIt) {
    Engine e;
    GameObject& first = e.CreateObject("Flower");
    GameObject& second = e.CreateObject("Flower");
    const std::string& kept = second.name();
    e.Destroy(first);
    Frames(e, 1);
    EXPECT_EQ(kept, "Flower");
    EXPECT_EQ(e.Find("Flower"), &second);
    second.SetName("Bale");
    EXPECT_EQ(e.Find("Flower"), nullptr);
    EXPECT_EQ(e.Find("Bale"), &second);
    GameObject& copy = e.Instantiate(second);
    e.Destroy(second);
    Frames(e, 1);
    EXPECT_EQ(copy.name(), "Bale");
    EXPECT_EQ(e.Find("Bale"), &copy);
    e.Destroy(copy);
    Frames(e, 1);
    EXPECT_EQ(e.Find("Bale"), nullptr);
    GameObject& again = e.CreateObject("Bale");
    EXPECT_EQ(e.Find("Bale"), &again);
}

struct Counter {
    int value = 0;
};

TEST(EngineIsolation, TwoEnginesShareNothing) {
    Engine a, b;
    a.CreateObject("Tractor").SetTag("Player");
    a.Service<Counter>().value = 7;
    a.SetTimeScale(0);
    Frames(b, 3);
    EXPECT_EQ(b.Find("Tractor"), nullptr);
    EXPECT_EQ(b.CountWithTag("Player"), 0u);
    EXPECT_EQ(b.Service<Counter>().value, 0);
    EXPECT_EQ(b.time().timeScale, 1.0f);
    EXPECT_EQ(a.time().frameCount, 0);
    EXPECT_EQ(a.Service<Counter>().value, 7);
}

// Each service found is remembered: a replaced one, or one of an engine that
// has ended (the next may stand at the same address), must not be found.
TEST(EngineIsolation, AServiceReplacedOrOfAnEndedEngineIsNotFoundAgain) {
    Engine a;
    a.Service<Counter>().value = 7;
    auto replacement = std::make_unique<Counter>();
    replacement->value = 8;
    a.SetService(std::move(replacement));
    EXPECT_EQ(a.Service<Counter>().value, 8);
    for (int round = 0; round < 3; ++round) {
        auto b = std::make_unique<Engine>();
        EXPECT_EQ(b->Service<Counter>().value, 0) << round;
        b->Service<Counter>().value = 9;
    }
    EXPECT_EQ(a.Service<Counter>().value, 8);
}

TEST(EngineIsolation, ACopyIntoAnotherEngineKeepsItsTagThere) {
    Engine a, b;
    b.CreateObject("Scarecrow").SetTag("Decor");  // b numbers its tags its own way
    GameObject& original = a.CreateObject("Bale");
    original.SetTag("Harvest");
    GameObject& copy = b.Instantiate(original);
    EXPECT_EQ(copy.tag(), "Harvest");
    EXPECT_TRUE(copy.CompareTag("Harvest"));
    EXPECT_EQ(b.FindWithTag("Harvest"), &copy);
    EXPECT_EQ(b.CountWithTag("Decor"), 1u);
    EXPECT_EQ(a.CountWithTag("Harvest"), 1u);
}

TEST(EngineIsolation, ACopyIntoAnotherEngineKeepsItsNameWhenTheFirstEnds) {
    auto a = std::make_unique<Engine>();
    Engine b;
    GameObject& copy = b.Instantiate(a->CreateObject("Bale"));
    a.reset();
    EXPECT_EQ(copy.name(), "Bale");
    EXPECT_EQ(b.Find("Bale"), &copy);
}

}  // namespace
}  // namespace furrow::test
