#pragma once

namespace furrow {

// How the player came back to the main menu, kept for the rest of the run
// (an Engine service): the level-complete screen's "next" sets it, and from
// then on every main menu opens on level selection. Kept in the core so
// that the level screens can set it without knowing the menus.
struct MenuReturn {
    bool comingFromNextScreen = false;
};

}  // namespace furrow
