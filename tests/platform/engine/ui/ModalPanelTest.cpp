#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ModalPanel.h"

#include <gtest/gtest.h>
#include <string>

namespace furrow {
namespace {

// Two canvases: the menu (sorting order 0) with a button, a dialog and a
// button after the dialog in the hierarchy, and an overlay canvas (order 5)
// with a button of its own.
class ModalCovering : public ::testing::Test {
protected:
    void SetUp() override { engine.log().SetEcho(false); }

    GameObject& Child(const std::string& name, GameObject& parent) {
        return engine.CreateObject(name, &parent.transform());
    }
    const std::string CoveredBy(const GameObject& element) {
        const ModalPanel* modal = ModalPanel::Covering(element, engine);
        return modal ? modal->gameObject().name() : "nothing";
    }

    Engine engine;
    GameObject& overlay = engine.CreateObject("Overlay");
    GameObject& menu = engine.CreateObject("Menu");
    GameObject& before = Child("Before", menu);
    GameObject& dialog = Child("Dialog", menu);
    GameObject& inside = Child("Inside", dialog);
    GameObject& after = Child("After", menu);
    GameObject& onTop = Child("OnTop", overlay);
    ModalPanel* modal = dialog.AddComponent<ModalPanel>();
    Canvas* menuCanvas = menu.AddComponent<Canvas>();
    Canvas* overlayCanvas = overlay.AddComponent<Canvas>();
};

TEST_F(ModalCovering, ADialogCoversItsCanvasButNotItselfNorALaterCanvas) {
    overlayCanvas->SetSortingOrder(5);
    const struct {
        const GameObject* element;
        const char* covered;
    } cases[] = {
        {&before, "Dialog"},  {&after, "Dialog"},  // drawn over its siblings, wherever they stand
        {&inside, "nothing"},                      // its own buttons
        {&onTop, "nothing"},                       // a canvas drawn later
        {&menu, "Dialog"},
    };
    for (const auto& c : cases) EXPECT_EQ(CoveredBy(*c.element), c.covered) << c.element->name();
}

TEST_F(ModalCovering, AHiddenOrDisabledDialogCoversNothing) {
    modal->SetEnabled(false);
    EXPECT_EQ(CoveredBy(before), "nothing");
    modal->SetEnabled(true);
    dialog.SetActive(false);
    EXPECT_EQ(CoveredBy(before), "nothing");
    dialog.SetActive(true);
    menuCanvas->SetEnabled(false);  // its canvas is not drawn at all
    EXPECT_EQ(CoveredBy(before), "nothing");
}

TEST_F(ModalCovering, ADialogOnAHigherCanvasCoversTheCanvasesUnderIt) {
    menuCanvas->SetSortingOrder(9);
    EXPECT_EQ(CoveredBy(onTop), "Dialog");
    // A popup inside the dialog covers the dialog's own buttons.
    GameObject& popup = Child("Popup", dialog);
    popup.AddComponent<ModalPanel>();
    GameObject& popupButton = Child("PopupButton", popup);
    EXPECT_EQ(CoveredBy(inside), "Popup");
    EXPECT_EQ(CoveredBy(popupButton), "nothing");
    EXPECT_EQ(CoveredBy(after), "Popup");
}

}  // namespace
}  // namespace furrow
