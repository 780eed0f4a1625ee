#pragma once

#include "platform/render/KeyBindings.h"

#include <cstddef>
#include <optional>
#include <string>

struct ImFont;

namespace furrow {

struct WindowSettings;

// The window's settings screen, drawn with Dear ImGui over a dimmed game:
// resolution, fullscreen, UI scale, the master, music and effects volumes, graphics quality, the ghost of
// the best run and the key bindings. A binding is changed by clicking it and pressing the new key
// (Escape cancels). A small gear button in the bottom right corner opens it.
class SettingsScreen {
public:
    // What a frame of the screen did to the settings.
    struct Changes {
        bool changed = false;   // apply them now
        bool finished = false;  // an edit is complete: keep them
    };

    bool isOpen() const { return open_; }
    void Open();
    void Close();
    // The binding in that slot waits for its new key, as when it is clicked.
    void WaitForKey(PlayerAction action, std::size_t slot);
    bool waitingForKey() const { return waiting_.has_value(); }
    // The key pressed while a binding waits, by its bindings name (empty for
    // a key that cannot be bound, which is ignored). Escape cancels.
    Changes KeyPressed(const std::string& key, WindowSettings& settings);

    // Inside an ImGui frame, `display` in ImGui's units. The largest window
    // that fits the desktop bounds the resolutions offered.
    Changes Draw(WindowSettings& settings, float displayWidth, float displayHeight, int desktopWidth, int desktopHeight,
                 ImFont* font);

private:
    struct Slot {
        PlayerAction action;
        std::size_t index;
    };

    void DrawGearButton(float displayWidth, float displayHeight);
    void DrawDisplay(WindowSettings& settings, int desktopWidth, int desktopHeight, Changes& changes);
    void DrawSoundAndGraphics(WindowSettings& settings, Changes& changes);
    void DrawKeys(WindowSettings& settings, Changes& changes);

    bool open_ = false;
    bool focusOnOpen_ = false;
    std::optional<Slot> waiting_;
    std::string notice_;  // what the last binding did, in words
    // The UI scale slider while it is dragged.
    int uiScalePercent_ = 100;
    bool uiScaleEditing_ = false;
};

}  // namespace furrow
