/*
 * Runs the same checks over three field tasks, ploughing, spraying and cutting, then adds tests
 * for the shared percentage arithmetic, the cutter's log and shared flag, and the sprayer's
 * folding booms. In the shared tests SetUp makes the implement and its surroundings, and Build
 * adds the field and then the handler. A test next switches the work on by method name and touches
 * items one at a time, reading label, coins, session and log after them. The order in Build
 * matters, because the handler takes its total from the items it finds at its first count.
 */
#include "FarmTestScene.h"
#include "farm/FarmRunFlags.h"
#include "farm/FieldSprayHandler.h"
#include "farm/GreenFieldCuttingHandler.h"
#include "farm/PloughingHandler.h"
#include "platform/engine/animation/AnimationLibrary.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/ParticleBursts.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/models/ModelHinge.h"
#include "platform/models/ModelRenderer.h"
#include "platform/text/Expected.h"

#include <functional>
#include <memory>

namespace furrow::test {
namespace {

// What differs between the three tasks, so that each PassTask test can be written once and read
// its names, tags and limits from here.
struct PassCase {
    const char* name;
    // Puts the concrete handler on an object and hands it back as the common base type.
    std::function<FieldPassTask*(GameObject&)> add;
    // Method names looked up through the TypeRegistry, so they must match the names registered for
    // the handler.
    const char* switchOn;
    const char* switchOff;
    const char* itemTag;
    const char* gateTag;
    const char* gateLine;  // empty: the gate says nothing
    // Counted from 1. Progress is the share hidden before the item, so 81 means the task completes
    // once 80 of the 100 are gone, 41 once 40 are, and 100 only with the last item.
    int completingItem;    // of a field of 100
    ParticleKind thrownUp;
};

// GoogleTest finds this overload by argument type and prints the case's name in place of its raw
// bytes.
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

const PassCase kCases[] = {
    {"Ploughing", [](GameObject& o) -> FieldPassTask* { return o.AddComponent<PloughingHandler>(); }, "plowDown",
     "plowUp", "Flower", "Crop Gate", "its crop gate", 81, ParticleKind::Soil},
    {"Spraying", [](GameObject& o) -> FieldPassTask* { return o.AddComponent<FieldSprayHandler>(); }, "startSpray",
     "stopSpray", "SunFlower", "SunFlowerGate", "its SunFlower gate", 41, ParticleKind::Spray},
    {"Cutting", [](GameObject& o) -> FieldPassTask* { return o.AddComponent<GreenFieldCuttingHandler>(); },
     "startCuttingGreen", "stopCuttingGreen", "GreenField", "BushesGate", "", 100, ParticleKind::Chaff},
};

// The implement with its task handler, task button and progress label, an
// animator with a "PlowDown" parameter in its children and a spray effect.
class PassTask : public FarmTestScene, public ::testing::WithParamInterface<PassCase> {
protected:
    // The handler is not added here: its first count must see the field, whose size each test
    // chooses in Build.
    void SetUp() override {
        auto controller = std::make_shared<AnimatorController>();
        controller->name = "implement";
        controller->parameters = {{"PlowDown", false}};
        engine.Service<AnimationLibrary>().AddController(controller);

        implement = &engine.CreateObject("Implement");
        implement->AddComponent<BoxCollider>()->SetTrigger(true);
        // The animator sits on a child of the implement, not on the implement itself.
        animator = engine.CreateObject("Bar", &implement->transform()).AddComponent<Animator>();
        animator->SetController("implement");
        spray = &engine.CreateObject("Spray");
        spray->SetActive(false);
        button = &engine.CreateObject("TaskButton");
        button->SetActive(false);
        progress = engine.CreateObject("Progress").AddComponent<Text>();
        gate = &Item(GetParam().gateTag);
    }
    // Lays out the field, then puts the handler on the implement: its first
    // count runs before the next frame.
    void Build(int items) {
        field = Field(GetParam().itemTag, items);
        task = GetParam().add(*implement);
        task->taskButton = button;
        task->TaskProgress = progress;
        // Only the sprayer is given the effect and only the cutter the animator. The ploughing
        // handler is handed neither, yet EffectOn expects its child animator's "PlowDown" to
        // follow the work.
        if (auto* sprayer = dynamic_cast<FieldSprayHandler*>(task)) sprayer->sprayParticle = spray;
        if (auto* cutter = dynamic_cast<GreenFieldCuttingHandler*>(task)) cutter->PlowAnimator = animator;
        Frames(1);
    }
    // Calls the handler by method name, as the three have differently named switches. A failed
    // ASSERT leaves only this helper, not the test.
    void Call(const char* method) {
        const auto called = TypeRegistry::Of(*task)->Call(*task, method, {});
        ASSERT_TRUE(called) << called.error();
    }
    // Spraying shows as an active effect object, the other two tasks as the animator's "PlowDown"
    // parameter.
    bool EffectOn() const {
        return dynamic_cast<FieldSprayHandler*>(task) ? spray->activeSelf() : animator->GetBool("PlowDown");
    }

    GameObject *implement = nullptr, *spray = nullptr, *button = nullptr, *gate = nullptr;
    Animator* animator = nullptr;
    Text* progress = nullptr;
    FieldPassTask* task = nullptr;
    std::vector<GameObject*> field;
};

TEST_P(PassTask, EachItemShowsTheShareHiddenBeforeItAndPaysTwoCoins) {
    Build(100);
    EXPECT_EQ(task->total, 100);
    Call(GetParam().switchOn);
    ASSERT_TRUE(task->working());
    EXPECT_TRUE(EffectOn());
    const int completing = GetParam().completingItem;
    for (int k = 1; k <= 100; ++k) {
        Touch(*implement, *field[std::size_t(k - 1)]);
        // In float arithmetic 53 / 100 x 100 is 52.999996, and 59 / 100 x 100 is 58.999996.
        const int percent = k == 54 ? 52 : k == 60 ? 58 : k - 1;
        // For ploughing, item 80 shows 79% and item 81 jumps to 100%, where the label stays for
        // the remaining items.
        const std::string shown = k >= completing ? "100%" : std::to_string(percent) + "%";
        ASSERT_EQ(progress->text(), shown) << "item " << k;
        ASSERT_EQ(session->isComp, k >= completing) << "item " << k;
        ASSERT_EQ(Coins(), 2 * k) << "item " << k;
        ASSERT_FALSE(field[std::size_t(k - 1)]->activeSelf());
        if (k == completing) {
            // The completing item is already hidden and out of the count by now: 19 are left for
            // ploughing, 59 for spraying and none for cutting.
            EXPECT_EQ(engine.CountWithTag(GetParam().itemTag), std::size_t(100 - k));
        }
    }
    // Every item from the completing one on sends the completion again.
    EXPECT_EQ(LogCount("finished"), 100 - completing + 1);
    EXPECT_EQ(coinsLabel->text(), "200");
}

TEST_P(PassTask, TheGateShowsTheButtonOnlyWhileIdle) {
    Build(10);
    Touch(*implement, *gate);
    EXPECT_TRUE(button->activeSelf());
    const std::string line = GetParam().gateLine;
    // Cutting has no gate line, so its log is not checked.
    if (!line.empty()) {
        EXPECT_EQ(LogCount(line), 1);
    }
    button->SetActive(false);
    Touch(*implement, *gate);  // idle again: shown again
    EXPECT_TRUE(button->activeSelf());

    button->SetActive(false);
    Call(GetParam().switchOn);
    Touch(*implement, *gate);
    EXPECT_FALSE(button->activeSelf());
    if (!line.empty()) {
        // Three entries but two lines: the one made while working neither shows the button nor
        // logs.
        EXPECT_EQ(LogCount(line), 2);
    }
}

TEST_P(PassTask, ItemsMetWhileRaisedAreLeftStanding) {
    Build(100);
    Call(GetParam().switchOn);
    Touch(*implement, *field[0]);
    Call(GetParam().switchOff);
    EXPECT_FALSE(task->working());
    EXPECT_FALSE(EffectOn());
    Touch(*implement, *field[1]);
    EXPECT_TRUE(field[1]->activeSelf());
    EXPECT_EQ(Coins(), 2);
    // The one item worked had nothing hidden before it, so its share is 0 of 100; the item met
    // while raised changes nothing.
    EXPECT_EQ(progress->text(), "0%");
    EXPECT_EQ(task->current, 0);
}

// Working an item throws up the work's particles where it stood, and its
// pay sparkles above it; an item met while raised throws up nothing.
TEST_P(PassTask, AnItemWorkedThrowsUpItsParticlesAndItsPaySparkles) {
    Build(3);
    ParticleBursts& bursts = engine.Service<ParticleBursts>();
    // Take also empties the list, so bursts left from the setup cannot be mistaken for those of
    // the items below.
    bursts.Take();
    // Moved off the origin, so that a burst at the item's place can be told from one at the
    // implement.
    field[0]->transform().SetPosition({4, 0, 7});
    Touch(*implement, *field[1]);
    EXPECT_TRUE(bursts.Take().empty());
    Call(GetParam().switchOn);
    Touch(*implement, *field[0]);
    const std::vector<ParticleBursts::Burst> thrown = bursts.Take();
    // The work's own particles come first and the pay second, and the checks below rely on that
    // order.
    ASSERT_EQ(thrown.size(), 2u);
    EXPECT_EQ(thrown[0].kind, GetParam().thrownUp);
    EXPECT_EQ(thrown[0].position, (Vector3{4, 0, 7}));
    EXPECT_EQ(thrown[1].kind, ParticleKind::Sparkle);
    EXPECT_GT(thrown[1].position.y, 0.5f);
    EXPECT_EQ(thrown[1].position.x, 4);
}

// The total stays 0 although an item turns up later, and 0 of 0 counts as 100 percent, so the
// first item worked completes the level at once.
TEST_P(PassTask, AFieldEmptyAtTheFirstCountShowsFullProgress) {
    Build(0);
    GameObject& late = Item(GetParam().itemTag);  // appears after the first count
    Call(GetParam().switchOn);
    Touch(*implement, late);
    EXPECT_EQ(task->current, 100);
    EXPECT_EQ(progress->text(), "100%");
    EXPECT_TRUE(session->isComp);
}

INSTANTIATE_TEST_SUITE_P(FieldPassTask, PassTask, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FieldPassTask, ProgressIsTruncatedInFloatArithmetic) {
    EXPECT_EQ(FieldTask::PercentOf(1, 100), 1);
    EXPECT_EQ(FieldTask::PercentOf(48, 50), 96);
    // 66.67 is cut to 66, not rounded to 67.
    EXPECT_EQ(FieldTask::PercentOf(2, 3), 66);
    // An empty field counts as fully done, which keeps 0 / 0 out of the result.
    EXPECT_EQ(FieldTask::PercentOf(0, 0), 100);
    EXPECT_EQ(FieldTask::WholeNumberText(37), "37");
    EXPECT_EQ(FieldTask::WholeNumberText(-20), "-20");
}

// Builds cutters without the implement, button or animator of PassTask, for tests that need
// several cutters or an exact log.
class GreenFieldCutting : public FarmTestScene {
protected:
    // Each cutter gets a progress label of its own, so two in one scene do not write to the same
    // text.
    GreenFieldCuttingHandler& Cutter(const std::string& name) {
        GameObject& o = engine.CreateObject(name);
        auto* cutter = o.AddComponent<GreenFieldCuttingHandler>();
        cutter->TaskProgress = engine.CreateObject(name + "Progress").AddComponent<Text>();
        return *cutter;
    }
};

TEST_F(GreenFieldCutting, EachItemLogsTheCountThenTheProgress) {
    auto items = Field("GreenField", 4);
    GreenFieldCuttingHandler& cutter = Cutter("Cutter");
    Frames(1);
    cutter.startCuttingGreen();
    for (GameObject* item : items) Touch(cutter.gameObject(), *item);
    // The count is logged before the item is hidden, so it starts at 4, and the progress is the
    // share gone before it: with 3 of 4 left, 25. The last item logs 75 and then "finished".
    const std::vector<std::string> expected = {"Bushes Available :4",
                                               "0",
                                               "Bushes Available :3",
                                               "25",
                                               "Bushes Available :2",
                                               "50",
                                               "Bushes Available :1",
                                               "75",
                                               "finished"};
    auto lines = LogLines();
    // Other lines may be logged in between. Dropping them leaves the expected ones in the order
    // and number in which they came.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [&](const std::string& l) {
                                   return std::find(expected.begin(), expected.end(), l) == expected.end();
                               }),
                lines.end());
    EXPECT_EQ(lines, expected);
}

TEST_F(GreenFieldCutting, TheFlagIsSharedByEveryCutterAndOutlivesTheLevel) {
    // A fresh engine starts with the flag off, so what follows comes from the first cutter's
    // start.
    EXPECT_FALSE(engine.Service<FarmRunFlags>().greenFieldCutting);
    GreenFieldCuttingHandler& first = Cutter("First");
    first.startCuttingGreen();
    // This cutter is created after the start and never started itself, but it is working at once.
    EXPECT_TRUE(Cutter("Second").working());

    // The next level's cutter counts before its own button is pressed.
    engine.scenes().AddScene("NextLevel", [](Engine&) -> Expected<ScenePopulate, Faults> {
        return ScenePopulate([](Engine& e) {
            GameObject& item = e.CreateObject("Grass");
            item.SetTag("GreenField");
            item.AddComponent<BoxCollider>()->SetTrigger(true);
            e.CreateObject("Cutter").AddComponent<GreenFieldCuttingHandler>();
        });
    });
    ASSERT_TRUE(engine.scenes().LoadSceneNow("NextLevel"));
    Frames(1);
    // The new cutter was made inside the populate function, so it has to be looked up through the
    // engine after the load.
    auto* cutter = engine.FindObjectOfType<GreenFieldCuttingHandler>();
    ASSERT_NE(cutter, nullptr);
    GameObject* grass = engine.FindWithTag("GreenField");
    ASSERT_NE(grass, nullptr);
    Touch(cutter->gameObject(), *grass);
    // Nothing started this cutter and it has no label or button, yet the grass is worked: the flag
    // lives in an engine service and survives the scene change.
    EXPECT_FALSE(grass->activeSelf());
    EXPECT_TRUE(Logged("Bushes Available :1"));
}

TEST_F(FarmTestScene, TheSprayersBoomsFoldOutWhileItSpraysAndBackWhenItStops) {
    GameObject& sprayer = engine.CreateObject("Sprayer");
    sprayer.AddComponent<ModelRenderer>();
    ModelHinge* booms = sprayer.AddComponent<ModelHinge>();
    booms->nodes = {"BoomLeft"};
    booms->openAngles = {{0, 0, 85}};
    // A full swing takes 1 s, so 1.1 s is enough to open, 0.5 s catches the booms partway back,
    // and 0.6 s more closes them.
    booms->seconds = 1;
    auto* handler = sprayer.AddComponent<FieldSprayHandler>();
    handler->booms = booms;
    Frames(1);
    handler->startSpray();
    RunSeconds(1.1);
    EXPECT_EQ(booms->amount(), 1);
    const auto& turn = sprayer.GetComponent<ModelRenderer>()->turns().at(0);
    // Compares the angle between the two rotations, which allows for rounding in the quaternion's
    // parts.
    EXPECT_NEAR(Quaternion::Angle(turn.rotation, Quaternion::Euler(0, 0, 85)), 0, 0.01f);
    handler->stopSpray();
    RunSeconds(0.5);
    EXPECT_GT(booms->amount(), 0) << "they fold in over a second";
    RunSeconds(0.6);
    EXPECT_EQ(booms->amount(), 0);
}

}  // namespace
}  // namespace furrow::test
