#pragma once

#include "platform/text/ExpectedFwd.h"

#include <SDL.h>
#include <cstdint>

struct ImFont;

namespace furrow {

class GlWindow;
class Log;

// Dear ImGui on the window: its SDL and OpenGL back ends, and the font the
// game's labels are drawn with (a system sans-serif when one is installed).
class ImGuiLayer {
public:
    ImGuiLayer() = default;
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // Fails when Dear ImGui cannot start on the window's context; `log`
    // hears when the labels fall back to the built-in font.
    Expected<> Open(const GlWindow& window, Log& log);
    // True when ImGui used the event for itself.
    bool ProcessEvent(const SDL_Event& event);
    void BeginFrame();
    // Ends the frame's UI and lays out what it draws; returns a number that
    // is the same for two frames whose UI looks the same.
    std::uint64_t EndFrame();
    // Draws the frame's UI; returns the draw calls it made.
    int Draw();
    // Draws text and flat fills, opaque and see-through, into one pixel and
    // waits for them: their first use costs the software renderer a compile,
    // which no frame should pay. The next frame's clear hides the pixel.
    void WarmUp();

    ImFont* labelFont() const { return labelFont_; }

private:
    ImFont* labelFont_ = nullptr;
    unsigned whiteTexture_ = 0;  // flat fills sample it unfiltered
    bool sdlBackend_ = false;
    bool glBackend_ = false;
};

}  // namespace furrow
