/*
 * Exercises the UI components: buttons that run bound methods, images with a fill amount, text,
 * and canvases that scale rectangles. A button binding names an object, a component type, a method
 * and an argument; a click runs the bindings, and the receiver components write down the calls
 * they get, which is what the tests read. For layout, a rectangle is placed within its parent by
 * anchors, pivot, position and size, then scaled by the canvas for the given screen.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/reflection/MethodReceiver.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/text/Expected.h"

#include <cmath>
#include <gtest/gtest.h>

namespace furrow {
namespace {

using test::MethodReceiver;
using test::OtherReceiver;

class UIButton : public ::testing::Test {
protected:
    void SetUp() override { engine.log().SetEcho(false); }
    // Declared first because the references below are initialized from it in declaration order;
    // moving it down would use it before it exists.
    Engine engine;
    GameObject& handler = engine.CreateObject("Handler");
    MethodReceiver* receiver = handler.AddComponent<MethodReceiver>();
    GameObject& buttonObject = engine.CreateObject("PlayButton");
    Button* button = buttonObject.AddComponent<Button>();
};

TEST_F(UIButton, AClickRunsEveryBindingInOrderWithItsArgument) {
    OtherReceiver* other = handler.AddComponent<OtherReceiver>();
    button->AddBinding({&handler, "MethodReceiver", "Add", 3});
    button->AddBinding({&handler, "OtherReceiver", "Ping", {}});
    button->AddBinding({&handler, "MethodReceiver", "Say", std::string("go")});

    EXPECT_TRUE(button->Click());
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Add(3)", "Say(go)"}));
    EXPECT_EQ(other->calls, (std::vector<std::string>{"OtherReceiver.Ping"}));
    EXPECT_TRUE(button->Calls("Say"));
    EXPECT_FALSE(button->Calls("Hide"));
}

// A switch-like button: what it switches marks it on, and a tap while on
// runs the off bindings instead; without off bindings every tap runs onClick.
TEST_F(UIButton, ATapWhileToggledRunsTheOffBindings) {
    button->AddBinding({&handler, "MethodReceiver", "Say", std::string("on")});
    button->AddOffBinding({&handler, "MethodReceiver", "Say", std::string("off")});
    EXPECT_TRUE(button->Calls("Say"));
    button->Click();
    button->SetToggled(true);
    button->Click();
    button->SetToggled(false);
    button->Click();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Say(on)", "Say(off)", "Say(on)"}));

    // The label reads the on text while on, and its own text again after.
    Text* label = buttonObject.AddComponent<Text>();
    label->SetText("Plough");
    ASSERT_TRUE(TypeRegistry::Find("Button")->Field(*button, "toggledText").SetText("Stop", engine));
    button->SetToggled(true);
    EXPECT_EQ(label->text(), "Stop");
    // Switching on twice must not take "Stop" for the label's own text: saving it again here would
    // lose "Plough", which the next line has to bring back.
    button->SetToggled(true);
    button->SetToggled(false);
    EXPECT_EQ(label->text(), "Plough");

    GameObject& plain = engine.CreateObject("Plain");
    Button* once = plain.AddComponent<Button>();
    once->AddBinding({&handler, "MethodReceiver", "Add", 1});
    once->SetToggled(true);
    once->Click();
    EXPECT_EQ(receiver->calls.back(), "Add(1)");
}

TEST_F(UIButton, AHiddenOrNonInteractableButtonIgnoresTheTap) {
    button->AddBinding({&handler, "MethodReceiver", "Ping", {}});
    GameObject& panel = engine.CreateObject("Panel");
    struct Case {
        const char* name;
        std::function<void()> hide, show;
    };
    const Case cases[] = {
        {"not interactable", [&] { button->SetInteractable(false); }, [&] { button->SetInteractable(true); }},
        {"object inactive", [&] { buttonObject.SetActive(false); }, [&] { buttonObject.SetActive(true); }},
        {"component disabled", [&] { button->SetEnabled(false); }, [&] { button->SetEnabled(true); }},
        {"parent inactive",
         [&] {
             // The button itself stays active; its parent alone makes it unclickable. It remains
             // under Panel after show, which suits the last case but would carry over to one added
             // below.
             buttonObject.transform().SetParent(&panel.transform());
             panel.SetActive(false);
         },
         [&] { panel.SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.hide();
        EXPECT_FALSE(button->clickable());
        EXPECT_FALSE(button->Click());
        EXPECT_TRUE(receiver->calls.empty());
        c.show();
        EXPECT_TRUE(button->Click());
        EXPECT_EQ(receiver->calls.size(), 1u);
        receiver->calls.clear();
    }
}

TEST_F(UIButton, ABrokenBindingIsALogLineAndTheOthersStillRun) {
    GameObject& doomed = engine.CreateObject("Doomed");
    button->AddBinding({&doomed, "MethodReceiver", "Ping", {}});
    button->AddBinding({&handler, "MethodReceiver", "NoSuchMethod", {}});
    button->AddBinding({&handler, "Text", "Ping", {}});
    button->AddBinding({&handler, "MethodReceiver", "Ping", {}});
    engine.Destroy(doomed);
    // Destroy takes effect at the end of a frame, so without this tick the target would still be
    // there when the button is clicked.
    engine.Tick(1.0 / 60);

    EXPECT_TRUE(button->Click());
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"MethodReceiver.Ping"}));
    const auto& lines = engine.log().captured();
    // Stops the test before size() - 3, which is unsigned and would wrap with fewer lines.
    // Counting from the end ignores whatever was logged earlier, and the three lines follow
    // binding order.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3].text,
              "Button PlayButton: the click target of MethodReceiver.Ping is gone; skipped");
    EXPECT_EQ(lines[lines.size() - 2].text, "Button PlayButton: MethodReceiver has no method NoSuchMethod; skipped");
    EXPECT_EQ(lines[lines.size() - 1].text, "Button PlayButton: Handler has no Text; skipped");
}

// Whether the button can be clicked is settled before the first binding runs, so Hide does not cut
// off Ping after it; the second click then finds the button hidden.
TEST_F(UIButton, BindingsThatHideTheButtonStillAllRunForThatTap) {
    GameObject& self = buttonObject;
    self.AddComponent<MethodReceiver>();
    button->AddBinding({&self, "MethodReceiver", "Hide", {}});
    button->AddBinding({&handler, "MethodReceiver", "Ping", {}});
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(receiver->calls.size(), 1u);
    EXPECT_FALSE(button->Click());  // now hidden
}

TEST(UIImage, FillAmountStaysWithinEmptyAndFull) {
    Engine engine;
    Image* image = engine.CreateObject("Bar").AddComponent<Image>();
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    // Values outside 0 to 1 land on the nearer end. NaN needs a rule of its own, since its
    // comparisons are false and a plain clamp would let it through; it counts as empty.
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {0, 0}, {1, 1}, {1.2f, 1}, {-0.5f, 0}, {NAN, 0}};
    for (const auto& [set, got] : cases) {
        image->SetFillAmount(set);
        EXPECT_FLOAT_EQ(image->fillAmount(), got) << set;
    }
    // A loading bar adds a share every frame and stops at full.
    for (int i = 0; i < 70; ++i) image->SetFillAmount(image->fillAmount() + 1.0f / 60);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
}

TEST(UIText, HoldsItsText) {
    Engine engine;
    Text* label = engine.CreateObject("Coins").AddComponent<Text>();
    label->SetText("1,500");
    EXPECT_EQ(label->text(), "1,500");
}

TEST(UICanvas, ScaleBlendsWidthAndHeightOfTheReference) {
    Engine engine;
    Canvas* canvas = engine.CreateObject("Canvas").AddComponent<Canvas>();
    canvas->SetReferenceResolution({1920, 1080});
    struct Case {
        float match;
        Vector2 screen;
        float scale;
    };
    // Match 0 takes the width ratio, 1 the height ratio. Between them the blend is geometric: 3840
    // x 540 has ratios 2 and 0.5, and at 0.5 their product's root is 1, where a plain average
    // would give 1.25.
    const Case cases[] = {
        {0.5f, {1920, 1080}, 1}, {0.5f, {960, 540}, 0.5f}, {0, {3840, 1080}, 2},
        {1, {3840, 1080}, 1},    {0.5f, {3840, 540}, 1},   {0.5f, {2400, 1080}, std::sqrt(2400.0f / 1920)},
    };
    for (const Case& c : cases) {
        canvas->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->ScaleFactor(c.screen), c.scale, 1e-5f) << c.match << " " << c.screen.x;
    }
}

TEST(UIRect, AnchoredRectanglesFollowTheCanvasScale) {
    Engine engine;
    GameObject& root = engine.CreateObject("Canvas");
    Canvas* canvas = root.AddComponent<Canvas>();
    // Scales by width alone, so a 1920-wide screen gives 1 and a 960-wide one 0.5.
    canvas->SetMatchWidthOrHeight(0);
    root.AddComponent<RectTransform>();
    GameObject& panel = engine.CreateObject("Panel", &root.transform());
    RectTransform* panelRect = panel.AddComponent<RectTransform>();
    // Stretched over the right half, 20 units in from each edge.
    panelRect->anchorMin = {0.5f, 0};
    panelRect->anchorMax = {1, 1};
    // The right half is 960 x 1080; 40 off both sizes, shared by the two edges, leaves 920 x 1040
    // at (980, 20).
    panelRect->sizeDelta = {-40, -40};
    GameObject& button = engine.CreateObject("Button", &panel.transform());
    RectTransform* buttonRect = button.AddComponent<RectTransform>();

    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect onReference;  // on a 1920 x 1080 screen
    };
    // Rectangles are given from the bottom left. Centred: the panel's centre is (1440, 540), less
    // half of 200 x 100 gives (1340, 490). Top right: the corner (1900, 1060) moves by -10 to
    // (1890, 1050), where the pivot holds the button's own top right, so it starts at (1690, 950).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {1340, 490, 200, 100}},
        {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {200, 100}, {990, 30, 200, 100}},
        {"top right, pivot top right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100}, {1690, 950, 200, 100}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {980, 20, 920, 1040}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buttonRect->anchorMin = c.anchorMin;
        buttonRect->anchorMax = c.anchorMax;
        buttonRect->pivot = c.pivot;
        buttonRect->anchoredPosition = c.position;
        buttonRect->sizeDelta = c.size;
        EXPECT_EQ(buttonRect->ScreenRect({1920, 1080}), c.onReference);
        const Rect half = buttonRect->ScreenRect({960, 540});
        EXPECT_EQ(half,
                  (Rect{c.onReference.x / 2, c.onReference.y / 2, c.onReference.width / 2, c.onReference.height / 2}));
    }
    EXPECT_EQ(panelRect->ScreenRect({1920, 1080}), (Rect{980, 20, 920, 1040}));
    // The button still has the stretched case from the loop, filling the panel from x 980 to 1900,
    // so 1000 is inside and 900 is not.
    EXPECT_TRUE(buttonRect->ContainsScreenPoint({1000, 100}, {1920, 1080}));
    EXPECT_FALSE(buttonRect->ContainsScreenPoint({900, 100}, {1920, 1080}));
}

}  // namespace
}  // namespace furrow
