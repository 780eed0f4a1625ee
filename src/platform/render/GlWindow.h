#pragma once

#include "platform/engine/ui/DrawnScreen.h"
#include "platform/render/WindowOptions.h"
#include "platform/text/ExpectedFwd.h"

#include <SDL.h>
#include <string>

namespace furrow {

class Log;
struct WindowSettings;

// The SDL window with its OpenGL context: 3.3 core when the driver has it,
// otherwise 2.1 compatibility. Closing it shuts SDL's video down again.
class GlWindow {
public:
    GlWindow() = default;
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // At the settings' size, desktop fullscreen if they say so. Fails when
    // there is no display or no usable context; `log` hears what it runs on.
    Expected<> Open(const WindowOptions& options, const WindowSettings& settings, Log& log);

    // Starts SDL's video on the display the environment names. SDL would fall
    // back to an invisible off-screen "display" when that one cannot be opened;
    // that counts as no display unless SDL_VIDEODRIVER asks for it. Fails with
    // the reason when it does not start (nothing is left running).
    static Expected<> StartVideo();

    SDL_Window* window() const { return window_; }
    SDL_GLContext context() const { return context_; }
    bool coreProfile() const { return coreProfile_; }
    // For the shaders: "#version 330 core" or "#version 120".
    const char* glslVersion() const { return coreProfile_ ? "#version 330 core" : "#version 120"; }
    // In pixels, which may exceed the window size on high-density screens.
    void DrawableSize(int& width, int& height) const;
    // The desktop of the display the window is on; 0 x 0 when unknown.
    void DesktopSize(int& width, int& height) const;

    // What has been drawn this frame, before it is shown.
    Picture ReadPicture() const;
    // Saves what has been drawn this frame, before it is shown, as PNG.
    Expected<> SaveScreenshot(const std::string& path) const;
    void Present();
    bool fullscreen() const;
    // Desktop fullscreen on or off; fails when it cannot change.
    Expected<> SetFullscreen(bool on);
    // The window's size in screen coordinates when it is not fullscreen.
    void SetSize(int width, int height);

private:
    bool TryContext(const WindowOptions& options, const WindowSettings& settings, int major, int minor, bool core);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool coreProfile_ = false;
    bool videoStarted_ = false;
};

// Writes the picture as a PNG file, whole or not at all.
Expected<> SavePng(const Picture& picture, const std::string& path);

}  // namespace furrow
