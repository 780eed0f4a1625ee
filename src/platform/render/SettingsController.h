#pragma once

#include "platform/render/SettingsScreen.h"
#include "platform/render/WindowSettings.h"

#include <SDL.h>
#include <optional>
#include <string>

struct ImFont;

namespace furrow {

class CanvasLayer;
class Engine;
class GlWindow;
class WindowInput;

// The player's window settings at work: read from their file when the window
// starts, put into effect on the window, the engine (master volume, quality),
// the canvases and ImGui (UI scale) and the keyboard (bindings), and saved
// whenever the settings screen or the fullscreen key changes them.
//
// While the settings screen is open the game waits: it is not ticked, hears
// no sound and gets no input, so a level's countdown does not run out while
// the player picks keys.
class SettingsController {
public:
    SettingsController(Engine& engine, GlWindow& window, CanvasLayer& canvases, WindowInput& input)
        : engine_(&engine), window_(window), canvases_(canvases), input_(input) {}
    // A new run of the game in the same window (a scenario script's restart).
    void Use(Engine& engine) { engine_ = &engine; }

    // Before the window opens; an empty path is the defaults, never saved.
    const WindowSettings& Load(const std::string& path);
    // Once the window and ImGui are open.
    void Start();
    void OpenScreen() { screen_.Open(); }

    // Keys for the settings: the one a binding waits for, Escape closing the
    // screen, the fullscreen and settings keys. True when the key was used.
    bool HandleKey(SDL_Keycode key);
    // The game waits for the settings screen to close.
    bool gameWaits() const { return paused_; }
    // After the game's frame: the player's quality and volume win over the game's.
    void KeepPlayerChoices();
    // The player resized the window (not to fullscreen or maximised): the new
    // size is the one to open at next time, saved once the resizing settles.
    void WindowResized(int width, int height);
    const WindowSettings& settings() const { return settings_; }
    // Inside an ImGui frame: the settings screen, or its gear button.
    void Draw(float displayWidth, float displayHeight, ImFont* font);
    // Called after the events and after Draw: pauses or resumes the game.
    void FollowScreen();

private:
    // Writes the settings file; one that cannot be written is a log line.
    void Save();
    void Changed(const SettingsScreen::Changes& changes);
    void Apply();

    Engine* engine_;
    GlWindow& window_;
    CanvasLayer& canvases_;
    WindowInput& input_;
    std::string path_;
    WindowSettings settings_;
    WindowSettings applied_;
    SettingsScreen screen_;
    // The quality the game chose before the player's replaced it.
    std::optional<int> gameQuality_;
    bool paused_ = false;
    bool audioWasPaused_ = false;
    // Frames until a resized window's size is saved; 0 when nothing waits.
    int framesUntilSizeSaved_ = 0;
};

}  // namespace furrow
