#pragma once

namespace furrow {

// What the menu should do when it opens, set by the screen that leaves for it
// and kept for the run of the app (an Engine service): the completion
// dialog's next button asks for the level selection at once.
struct MenuRunFlags {
    bool comingFromNextScreen = false;
};

} // namespace furrow
