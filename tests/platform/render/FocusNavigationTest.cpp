#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/render/FocusNavigation.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace furrow {
namespace {

using Key = FocusNavigation::Key;

// A pause dialog's column of three buttons and a close button to the right
// of the top one (pixels, y up).
class Focus : public ::testing::Test {
protected:
    void SetUp() override {
        engine.log().SetEcho(false);
        Add("Resume", {540, 400, 200, 60});
        Add("Restart", {540, 300, 200, 60});
        Add("Home", {540, 200, 200, 60});
        Add("Close", {900, 420, 60, 60});
    }
    void Add(const std::string& name, Rect rect) {
        candidates.push_back({rect, engine.CreateObject(name).AddComponent<Button>()});
    }
    // Follows the keys one frame each; the focused button's name after them
    // ("-" while the ring is hidden) and what each press tapped.
    std::string After(std::initializer_list<Key> keys, std::vector<std::string>* tapped = nullptr) {
        for (const Key key : keys) {
            focus.Queue(key);
            if (Button* button = focus.Follow(candidates); button && tapped)
                tapped->push_back(button->gameObject().name());
        }
        return focus.shown() ? focus.shown()->gameObject().name() : "-";
    }

    Engine engine;
    FocusNavigation focus;
    std::vector<FocusNavigation::Candidate> candidates;
};

TEST_F(Focus, ArrowsMoveToTheNearestButtonThatWayAndStopAtTheEdge) {
    const struct {
        std::initializer_list<Key> keys;
        const char* focused;
    } cases[] = {
        {{Key::Down}, "Resume"},  // the first key only shows the ring, on the first button
        {{Key::Down, Key::Down}, "Restart"},
        {{Key::Down, Key::Down, Key::Down, Key::Down}, "Home"},  // nothing further down
        {{Key::Down, Key::Right}, "Close"},
        {{Key::Down, Key::Down, Key::Down, Key::Up}, "Restart"},
        {{Key::Down, Key::Left}, "Resume"},  // nothing to the left
    };
    for (const auto& c : cases) {
        focus.Forget();
        EXPECT_EQ(After(c.keys), c.focused);
    }
}

TEST_F(Focus, ReturnTapsTheFocusedButtonOnceTheRingShows) {
    std::vector<std::string> tapped;
    After({Key::Press}, &tapped);  // shows the ring, taps nothing
    EXPECT_TRUE(tapped.empty());
    After({Key::Down, Key::Press}, &tapped);
    EXPECT_EQ(tapped, std::vector<std::string>{"Restart"});

    // The mouse hides the ring: the next key shows it again where it was.
    focus.PointerUsed();
    EXPECT_EQ(After({}), "-");
    After({Key::Press}, &tapped);
    EXPECT_EQ(tapped, std::vector<std::string>{"Restart"});
    EXPECT_EQ(After({}), "Restart");
}

TEST_F(Focus, AFocusWhoseButtonWentAwayStartsAgainAtTheFirst) {
    After({Key::Down, Key::Down});
    candidates.erase(candidates.begin() + 1);  // the dialog changed: Restart is gone
    EXPECT_EQ(After({Key::Down}), "Resume");
    candidates.clear();  // the dialog closed
    EXPECT_EQ(After({Key::Down}), "-");
}

}  // namespace
}  // namespace furrow
