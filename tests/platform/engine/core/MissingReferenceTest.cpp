/*
 * Checks what happens when a component uses a reference that is unset or whose object is gone: a
 * warning in the engine's log, once for each component and field. SetShown switches a set object
 * on or off and otherwise warns; ReportMissing gives the warning directly. The tests read the
 * captured log lines, so the exact wording counts.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/Recorder.h"
#include "platform/engine/core/MissingReference.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace furrow::test {
namespace {

// Level and whole text must both match, so a message with another ending, such as "not hidden" for
// "not shown", is not counted.
std::size_t Warnings(Engine& e, std::string_view text) {
    const auto& lines = e.log().captured();
    return std::size_t(std::count_if(lines.begin(), lines.end(),
                                     [&](const LogLine& l) { return l.level == LogLevel::Warning && l.text == text; }));
}

TEST(MissingReference, ShowsOrHidesWhatIsSetAndWarnsOnceAFieldForWhatIsNot) {
    Engine e;
    e.log().SetEcho(false);
    Recorder& first = *e.CreateObject("Dialog").AddComponent<Recorder>();
    Recorder& second = *e.CreateObject("Other").AddComponent<Recorder>();
    GameObject& panel = e.CreateObject("Panel");
    Ref<GameObject> set(&panel), unset;

    SetShown(first, set, false, "panel");
    EXPECT_FALSE(panel.activeSelf());
    SetShown(first, set, true, "panel");
    EXPECT_TRUE(panel.activeSelf());

    // The second call repeats component and field and stays silent although its step differs; a
    // new field or another component warns anew.
    SetShown(first, unset, true, "popup");
    SetShown(first, unset, false, "popup");
    SetShown(first, unset, true, "banner");
    SetShown(second, unset, true, "popup");
    EXPECT_EQ(Warnings(e, "Recorder on Dialog: popup is not set; not shown"), 1u);
    EXPECT_EQ(Warnings(e, "Recorder on Dialog: popup is not set; not hidden"), 0u) << "once a field, whatever the step";
    EXPECT_EQ(Warnings(e, "Recorder on Dialog: banner is not set; not shown"), 1u);
    EXPECT_EQ(Warnings(e, "Recorder on Other: popup is not set; not shown"), 1u);
}

TEST(MissingReference, AnObjectDestroyedSinceIsMissingToo) {
    Engine e;
    e.log().SetEcho(false);
    Recorder& owner = *e.CreateObject("Menu").AddComponent<Recorder>();
    Ref<GameObject> gone(&e.CreateObject("Gone"));
    e.Destroy(gone.get());
    Frames(e, 1);
    // Both calls name the same owner and field, so the first uses up the one warning and SetShown
    // adds no line.
    ReportMissing(owner, "gone", "nothing done");
    SetShown(owner, gone, true, "gone");
    EXPECT_EQ(Warnings(e, "Recorder on Menu: gone is not set; nothing done"), 1u);
    EXPECT_EQ(e.log().captured().size(), 1u);
}

}  // namespace
}  // namespace furrow::test
