#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/scene/BuildList.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/render/CanvasFit.h"
#include "platform/text/Expected.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace furrow {
namespace {

struct Screen {
    Vector2 size;
    float uiScale;
};

// From the smallest window we support to a wide desktop, at the UI scales
// the settings screen offers.
std::vector<Screen> Screens() {
    std::vector<Screen> screens;
    for (const Vector2 size : {Vector2{800, 600}, Vector2{1024, 768}, Vector2{1280, 720}, Vector2{1920, 1080},
                               Vector2{2560, 1080}, Vector2{1080, 1350}})
        for (const float scale : {0.75f, 1.0f, 1.5f, 2.0f}) screens.push_back({size, scale});
    return screens;
}

// Every shown element's rectangle, in pixels, as the window lays it out.
void CollectRects(const GameObject& object, const Rect& parent, float scale, bool isRoot,
                  std::vector<std::pair<std::string, Rect>>& rects) {
    if (!object.activeInHierarchy() || (!isRoot && object.GetComponent<Canvas>())) return;
    const RectTransform* layout = object.GetComponent<RectTransform>();
    const Rect own = !layout || isRoot ? parent : layout->RectIn(parent);
    if (layout && !isRoot)
        rects.emplace_back(object.name(), Rect{own.x * scale, own.y * scale, own.width * scale, own.height * scale});
    for (const Transform* child : object.transform().children())
        CollectRects(child->gameObject(), own, scale, false, rects);
}

// The elements of the canvas that leave a screen, named with where they are.
std::vector<std::string> Outside(const Canvas& canvas, const Screen& screen) {
    const float scale = FittedCanvasScale(canvas, screen.size, screen.uiScale);
    std::vector<std::pair<std::string, Rect>> rects;
    CollectRects(canvas.gameObject(), Rect{0, 0, screen.size.x / scale, screen.size.y / scale}, scale, true, rects);
    constexpr float kSlack = 0.5f;  // pixels of rounding
    std::vector<std::string> outside;
    for (const auto& [name, r] : rects)
        if (r.xMin() < -kSlack || r.yMin() < -kSlack || r.xMax() > screen.size.x + kSlack ||
            r.yMax() > screen.size.y + kSlack)
            outside.push_back(name + " at " + std::to_string(r.x) + "," + std::to_string(r.y) + " size " +
                              std::to_string(r.width) + "x" + std::to_string(r.height));
    return outside;
}

class CanvasFitting : public ::testing::Test {
protected:
    void SetUp() override { engine.log().SetEcho(false); }

    RectTransform& Element(GameObject& parent, Vector2 anchor, Vector2 position, Vector2 size) {
        RectTransform& layout = *engine.CreateObject("Element", &parent.transform()).AddComponent<RectTransform>();
        layout.anchorMin = layout.anchorMax = anchor;
        layout.anchoredPosition = position;
        layout.sizeDelta = size;
        return layout;
    }

    Engine engine;
    GameObject& root = engine.CreateObject("Canvas");
    Canvas* canvas = root.AddComponent<Canvas>();
};

TEST_F(CanvasFitting, APanelOfTheReferenceSizeKeepsItsCornerButtonsOnEveryScreen) {
    // A full-size centred panel with the exit button in its top right corner:
    // on 4:3 the canvas is narrower than the panel.
    GameObject& panel = Element(root, {0.5f, 0.5f}, {0, 0}, {1920, 1080}).gameObject();
    Element(panel, {0.5f, 0.5f}, {860, 460}, {120, 100});
    Element(root, {1, 0}, {-150, 150}, {150, 150});  // a pedal in the bottom right corner
    for (const Screen& screen : Screens())
        EXPECT_EQ(Outside(*canvas, screen), std::vector<std::string>())
            << screen.size.x << "x" << screen.size.y << " at " << screen.uiScale;
}

TEST_F(CanvasFitting, TheUiScaleGrowsACanvasAsFarAsItsElementsStillFit) {
    Element(root, {0, 1}, {100, -100}, {200, 200});  // 200 from the top left corner, room to grow
    const Vector2 reference{1920, 1080};
    EXPECT_FLOAT_EQ(FittedCanvasScale(*canvas, reference, 1.25f), 1.25f);
    EXPECT_FLOAT_EQ(FittedCanvasScale(*canvas, reference, 0.75f), 0.75f);
    // Never below three quarters of the reference: 1 / 0.75 at most.
    EXPECT_FLOAT_EQ(FittedCanvasScale(*canvas, reference, 2), 4.0f / 3);
    // A centred panel 1600 units wide leaves 1920 / 1600 = 1.2 at most.
    Element(root, {0.5f, 0.5f}, {0, 0}, {1600, 300});
    EXPECT_FLOAT_EQ(FittedCanvasScale(*canvas, reference, 2), 1.2f);
    // Hidden, it holds nothing back.
    root.transform().children().back()->gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(FittedCanvasScale(*canvas, reference, 2), 4.0f / 3);
}

TEST_F(CanvasFitting, AnElementThatFitsNoCanvasDoesNotShrinkTheRest) {
    // Wider than the stretched panel it sits in, by the same 50 units at any size.
    RectTransform& stretched = Element(root, {0, 0}, {0, 0}, {0, 0});
    stretched.anchorMax = {1, 1};
    RectTransform& wide = Element(stretched.gameObject(), {0, 0}, {0, 0}, {50, 0});
    wide.anchorMax = {1, 1};
    EXPECT_FLOAT_EQ(FittedCanvasScale(*canvas, {1920, 1080}, 1), 1);
}

// The game's own screens, with every dialog and panel shown at once.
TEST(GameCanvases, EveryElementOfEveryScreenStaysOnScreenDownTo800x600AtEveryUiScale) {
    for (const char* scene : {"MyMenu", "GamePlay_City", "GamePlay_Desert", "Gameplay", "Garage"}) {
        Engine engine;
        engine.log().SetEcho(false);
        ASSERT_TRUE(LoadBuildList(engine, std::string(FURROW_SOURCE_DIR) + "/data"));
        ASSERT_TRUE(engine.scenes().LoadSceneNow(scene)) << scene;
        std::vector<Canvas*> canvases = engine.FindObjectsOfType<Canvas>(true);
        ASSERT_FALSE(canvases.empty()) << scene;
        for (Canvas* canvas : canvases) {
            std::vector<GameObject*> all{&canvas->gameObject()};
            for (std::size_t i = 0; i < all.size(); ++i) {
                all[i]->SetActive(true);
                for (const Transform* child : all[i]->transform().children()) all.push_back(&child->gameObject());
            }
            for (const Screen& screen : Screens())
                EXPECT_EQ(Outside(*canvas, screen), std::vector<std::string>())
                    << scene << " on " << screen.size.x << "x" << screen.size.y << " at UI scale " << screen.uiScale;
        }
    }
}

}  // namespace
}  // namespace furrow
