#pragma once

#include "platform/engine/ui/DrawnScreen.h"
#include "platform/render/WindowOptions.h"
#include "platform/text/ExpectedFwd.h"

#include <memory>
#include <string>

namespace furrow {

class Engine;
class WindowRun;

// A display is set (DISPLAY or WAYLAND_DISPLAY), SDL's video starts on it and
// an OpenGL window can be opened; otherwise it fails with the reason in plain
// words. Leaves nothing running behind it.
Expected<> WindowAvailable();

// Runs the engine in a window, on the wall clock or a fixed frame time: SDL events become engine
// input, each frame is ticked, the current camera's view of every mesh
// renderer is drawn, then every canvas, then the overlays. Ends when the
// window is closed, the game quits, a stop is requested or the frame limit
// is reached: 0. When no
// window can be opened: a log line and 1.
int RunWindow(Engine& engine, const WindowOptions& options);

// A window whose frames someone else runs (a scenario script, the screen
// crawler): each Frame takes the window's events, runs one frame of the game
// and draws it. What it drew can be looked at, and clicks and keys put in.
class WindowFrames final : public DrawnScreen {
public:
    explicit WindowFrames(WindowOptions options);
    ~WindowFrames() override;
    WindowFrames(const WindowFrames&) = delete;
    WindowFrames& operator=(const WindowFrames&) = delete;

    // Says why when no window opens.
    Expected<> Open(Engine& engine);
    // A new run of the game is about to be shown (a restart, the next
    // script): nothing of the last one is held on to.
    void NewRun();
    // One frame of `seconds` of real time, shown; `engine` may be a new run
    // of the game (after a restart). Once the window is closed (or was never
    // opened) the frame runs without it.
    void Frame(Engine& engine, double seconds);

    const LayoutFacts& layout() const override;
    const Picture& picture() const override;
    void KeepNextPicture() override;
    Expected<> SavePicture(const std::string& path) override;
    void Click(const Vector2& at) override;
    bool PressKey(const std::string& name) override;
    bool inputPending() const override;
    bool settingsOpen() const override;

private:
    WindowOptions options_;
    std::unique_ptr<WindowRun> run_;
    int frames_ = 0;
};

}  // namespace furrow
