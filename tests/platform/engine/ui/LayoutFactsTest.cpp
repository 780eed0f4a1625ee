/*
 * Feeds hand-written canvas records to the layout checker and compares the faults it reports with
 * those expected. Drawn builds a list of elements linked by parent index, Screen fills it with a
 * faultless base of three, and a case then changes that base before FindLayoutFaults runs on it.
 * The list order stands for drawing order, so an element added by a case lies over the base. A
 * last test asks directly whether single elements count as drawn.
 */
#include "platform/engine/ui/LayoutFacts.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace furrow::test {
namespace {

// A 1280 x 720 window's canvases, written as the window would record them.
struct Drawn {
    LayoutFacts facts{{1280, 720}, {}, {}};

    int Add(const std::string& path, Rect rect, int parent = -1) {
        LayoutElement e;
        e.path = path;
        e.rect = rect;
        e.parent = parent;
        facts.elements.push_back(e);
        return int(facts.elements.size()) - 1;
    }
    int Panel(const std::string& path, Rect rect, int parent = -1) {
        const int i = Add(path, rect, parent);
        at(i).hasImage = at(i).catchesPointer = true;
        return i;
    }
    // A button that a click at its centre reaches, unless the hit test says otherwise.
    int Button(const std::string& path, Rect rect, int parent) {
        const int i = Panel(path, rect, parent);
        at(i).hasButton = at(i).takesClicks = true;
        at(i).clickAtCentre = i;
        return i;
    }
    int Label(const std::string& path, Rect rect, Rect textRect, int parent) {
        const int i = Add(path, rect, parent);
        at(i).text = "words";
        at(i).textRect = textRect;
        return i;
    }
    // The reference points into the vector, so a later Add may leave it dangling; keep the index
    // and call this again.
    LayoutElement& at(int i) { return facts.elements[std::size_t(i)]; }
};

const Rect kWindow{0, 0, 1280, 720};

// A full-window screen with a button and its label that fits.
Drawn Screen() {
    // The cases reach these elements by index: 0 is Home, 1 is Play and 2 is its label, so adding
    // or reordering here breaks them.
    Drawn d;
    const int home = d.Panel("Home", kWindow);
    const int play = d.Button("Home/Play", {500, 300, 280, 80}, home);
    d.Label("Home/Play/Label", {510, 310, 260, 60}, {560, 320, 160, 40}, play);
    return d;
}

struct Case {
    const char* name;
    std::function<void(Drawn&)> change;
    std::vector<std::string> faults;  // "kind element"
};

class LayoutFaults : public ::testing::TestWithParam<Case> {};

TEST_P(LayoutFaults, AreFoundByKindAndElement) {
    Drawn d = Screen();
    GetParam().change(d);
    std::vector<std::string> found;
    for (const LayoutFault& fault : FindLayoutFaults(d.facts)) found.push_back(fault.kind + " " + fault.element);
    EXPECT_EQ(found, GetParam().faults);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutFaults,
    ::testing::Values(Case{"Clean", [](Drawn&) {}, {}},
                      Case{"HalfOffTheWindow",
                           [](Drawn& d) {
                               d.Button("Home/Edge", {1200, 300, 200, 80}, 0);
                           },
                           {"off-window Home/Edge"}},
                      Case{"UnderAnImageDrawnLater",
                           [](Drawn& d) {
                               // Spans x 450 to 850 and y 280 to 480, around all of Play. Play's
                               // recorded click still names itself, so the cover shows in the
                               // rectangles alone.
                               d.Panel("Home/Cover", {450, 280, 400, 200}, 0);
                           },
                           {"covered Home/Play"}},
                      Case{"ItsClickReachesAnother",
                           [](Drawn& d) {
                               const int other = d.Button("Home/Other", {100, 100, 200, 80}, 0);
                               d.at(1).clickAtCentre = other;
                           },
                           {"misdirected Home/Play"}},
                      Case{"TextTallerThanItsRoom",
                           [](Drawn& d) {
                               // Covers y 280 to 400 while the label has 310 to 370, so 30 px
                               // stick out above and below.
                               d.at(2).textRect = {560, 280, 160, 120};
                           },
                           {"overflow Home/Play/Label"}},
                      Case{"TwoLabelsRunIntoEachOther",
                           [](Drawn& d) {
                               // This text spans 540 to 740 by 310 to 370 and encloses Play's
                               // words at 560 to 720 by 320 to 360, though it fits its own
                               // rectangle.
                               d.Label("Home/Title", {400, 300, 480, 100}, {540, 310, 200, 60}, 0);
                           },
                           {"text-overlap Home/Play/Label & Home/Title"}},
                      Case{"APanelTitleUnderItsOwnTiles",
                           [](Drawn& d) {
                               const int bonus = d.Panel("Bonus", {100, 100, 1080, 520});
                               d.at(bonus).text = "Daily bonus";
                               d.at(bonus).textRect = {540, 340, 200, 40};
                               // The tile ends at x 650 and the title runs from 540 to 740, so
                               // more than half of the words lie under it.
                               d.Button("Bonus/Day1", {500, 300, 150, 150}, bonus);
                               d.at(1).clickAtCentre = -1;  // the panel holds the clicks around it
                           },
                           {"text-covered Bonus"}},
                      Case{"APopupThatLetsClicksThrough",
                           [](Drawn& d) {
                               // Stands clear of Play, which ends at x 780, and leaves Play's
                               // click reaching it: that live button outside is the leak.
                               const int popup = d.Panel("Popup", {800, 400, 400, 250});
                               d.Button("Popup/Close", {900, 420, 200, 60}, popup);
                           },
                           {"leaky-popup Popup"}},
                      Case{"APopupThatHoldsEveryClick",
                           [](Drawn& d) {
                               const int popup = d.Panel("Popup", {800, 400, 400, 250});
                               d.Button("Popup/Close", {900, 420, 200, 60}, popup);
                               d.at(1).clickAtCentre = -1;  // a blocker over the window takes it
                           },
                           {}},
                      Case{"ASmallPanelAloneIsAPopup",
                           [](Drawn& d) {
                               // Home no longer fills the window, and Pause beside it still takes
                               // its own click, so Home counts as a popup that leaks.
                               d.at(0).rect = {400, 200, 480, 320};
                               d.Button("Hud/Pause", {10, 640, 60, 60}, -1);
                           },
                           {"leaky-popup Home"}},
                      Case{"AScreenOpenedOverAnotherHidesItsButtonsAndLabels",
                           [](Drawn& d) {
                               d.at(0).hasImage = false;  // a menu over a 3D backdrop has no picture of its own
                               const int levels = d.Panel("Levels", kWindow);
                               const int one = d.Button("Levels/One", {500, 300, 280, 80}, levels);
                               // Has the same rectangles as Play's label; no text-overlap is
                               // expected because the screen below is hidden.
                               d.Label("Levels/One/Label", {510, 310, 260, 60}, {560, 320, 160, 40}, one);
                               d.at(1).clickAtCentre = one;  // the screen under it takes no click
                           },
                           {}},
                      Case{"APanelInsideAnotherIsPartOfIt",
                           [](Drawn& d) {
                               // Much like the leaky popup, but its parent is Home rather than -1,
                               // so Play staying clickable is no fault.
                               const int lock = d.Panel("Home/Lock", {100, 500, 300, 150}, 0);
                               d.Button("Home/Lock/Unlock", {150, 520, 200, 60}, lock);
                           },
                           {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(LayoutFacts, AnElementOnTheWindowIsDrawnOneMostlyOffItIsNot) {
    Drawn d;
    const int on = d.Add("On", {10, 10, 100, 100});
    // Reaches from x 1250 to 1350, leaving 30 of its 100 px in the window.
    const int off = d.Add("Off", {1250, 10, 100, 100});
    const int flat = d.Add("Flat", {10, 10, 100, 0});
    EXPECT_TRUE(d.facts.Drawn(on));
    EXPECT_FALSE(d.facts.Drawn(off));
    EXPECT_FALSE(d.facts.Drawn(flat));
}

}  // namespace
}  // namespace furrow::test
