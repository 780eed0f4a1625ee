/*
 * Opens an SDL window with an OpenGL context and then serves its size, fullscreen state, buffer
 * swaps and screenshots. Open starts video, tries a 3.3 core context and then a 2.1 one, and
 * leaves the handles that the other methods pass to SDL, so it has to succeed before they are
 * used. A screenshot goes from the back buffer through ReadPicture to SavePng, and has to be taken
 * before Present swaps the buffers.
 */
#include "platform/render/GlWindow.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/settings/DataFiles.h"
#include "platform/render/WindowSettings.h"
#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <epoxy/gl.h>
#include <stb_image_write.h>
#include <string>
#include <vector>

namespace furrow {

// Released in reverse order of creation: the context needs its window, and both need video. Each
// step is checked separately, so an Open that stopped halfway is also cleaned up.
GlWindow::~GlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Expected<> GlWindow::StartVideo() {
    // A variable that is set but empty counts as not set.
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value ? std::string(value) : std::string();
    };
    const std::string x11 = set("DISPLAY"), wayland = set("WAYLAND_DISPLAY"), wanted = set("SDL_VIDEODRIVER");
    if (x11.empty() && wayland.empty() && wanted.empty())
        return Fail("there is no display (DISPLAY and WAYLAND_DISPLAY are not set)");
    const std::string display = "the display " + Quoted(x11.empty() ? wayland : x11);
    // Only the displays the environment names are tried.
    if (wanted.empty())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland.empty() ? "x11" : x11.empty() ? "wayland" : "wayland,x11");
    // With both displays named and no driver asked for, the hint makes SDL try Wayland before X11.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(display + " cannot be opened (" + SDL_GetError() + ")");
    // SDL returns null when no driver is active, and a std::string must not be built from null.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && driver != wanted) {
        // The caller only hears of a failure and will not shut video down, so it has to stop here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Fail(display + " cannot be opened");
    }
    return {};
}

Expected<> GlWindow::Open(const WindowOptions& options, const WindowSettings& settings, Log& log) {
    if (const Expected<> video = StartVideo(); !video) return video;
    // Recorded before the contexts are tried, so the destructor stops video even when both
    // attempts fail.
    videoStarted_ = true;
    // The second attempt can start afresh because a failed TryContext leaves window_ null.
    if (!TryContext(options, settings, 3, 3, true) && !TryContext(options, settings, 2, 1, false))
        return Fail(std::string("no OpenGL 3.3 core or 2.1 context: ") + SDL_GetError());
    SDL_GL_MakeCurrent(window_, context_);
    // The swap interval belongs to the current context, hence the call above. A refusal is only
    // logged, since the window works without it.
    if (SDL_GL_SetSwapInterval(1) != 0) log.Info("Window: no vertical sync, frames are paced by the clock");
    log.Info(std::string("Window: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
             reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return {};
}

// Creates window and context as a pair: on success both are set, on failure neither is.
bool GlWindow::TryContext(const WindowOptions& options, const WindowSettings& settings, int major, int minor,
                          bool core) {
    // Clears what an earlier attempt asked for. The attributes have to be set before
    // SDL_CreateWindow, because the window's pixel format is chosen from them.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        core ? SDL_GL_CONTEXT_PROFILE_CORE : SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // shadows darken each pixel once
    const Uint32 fullscreen = settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    // A size chosen on a larger screen would open with its edges off this one.
    int width = settings.width, height = settings.height;
    // No window exists yet to ask which display it is on, so the first display's bounds are used.
    // If they are unknown, the settings' size stands.
    if (SDL_Rect usable{}; SDL_GetDisplayUsableBounds(0, &usable) == 0)
        WindowSettings::FitToDisplay(width, height, usable.w, usable.h);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen);
    if (!window_) return false;
    SDL_SetWindowMinimumSize(window_, WindowSettings::kMinWidth, WindowSettings::kMinHeight);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    // Set only once the context exists; glslVersion picks the shader version from it.
    coreProfile_ = core;
    return true;
}

void GlWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void GlWindow::DesktopSize(int& width, int& height) const {
    SDL_DisplayMode mode{};
    // A failed display index is negative, which makes this query fail too and ends in 0 x 0.
    const bool known = SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0;
    width = known ? mode.w : 0;
    height = known ? mode.h : 0;
}

Picture GlWindow::ReadPicture() const {
    Picture picture;
    DrawableSize(picture.width, picture.height);
    const std::size_t row = std::size_t(picture.width) * 3;
    std::vector<std::uint8_t> bottomUp(row * std::size_t(picture.height));
    // Rows are packed without padding. With OpenGL's default alignment of 4, a picture 5 pixels
    // wide would take 16 bytes a row instead of 15, and the read would run past the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    // OpenGL reads rows from the bottom, pictures keep them from the top.
    picture.rgb.resize(bottomUp.size());
    // In a picture 3 rows high, row 0 is copied from row 2 of the buffer, row 1 from row 1 and row
    // 2 from row 0.
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(bottomUp.begin() + std::ptrdiff_t(std::size_t(picture.height - 1 - y) * row), row,
                    picture.rgb.begin() + std::ptrdiff_t(std::size_t(y) * row));
    return picture;
}

Expected<> GlWindow::SaveScreenshot(const std::string& path) const { return SavePng(ReadPicture(), path); }

Expected<> SavePng(const Picture& picture, const std::string& path) {
    // Flat-shaded frames compress well: the best level costs little at this size.
    stbi_write_png_compression_level = 9;
    // Encoded in memory, then through the game's one writer: a full disk leaves no half picture.
    std::string png;
    // The encoder takes a plain function pointer, so the lambda captures nothing and gets the
    // string through the `to` pointer. Each call appends, so the output may come in several
    // pieces.
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), std::size_t(size));
    };
    if (picture.rgb.empty() ||
        !stbi_write_png_to_func(append, &png, picture.width, picture.height, 3, picture.rgb.data(), picture.width * 3))
        return Fail("could not encode the screenshot " + Quoted(path));
    if (const Expected<> saved = WriteFileAtomically(path, png); !saved) return Fail("the screenshot " + saved.error());
    return {};
}

void GlWindow::Present() { SDL_GL_SwapWindow(window_); }

// SDL's desktop flag contains its plain fullscreen bit, so testing for non-zero accepts either
// kind.
bool GlWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

Expected<> GlWindow::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) return {};
    return Fail(std::string("fullscreen cannot be changed: ") + SDL_GetError());
}

// Fits the size to the display the window is on now, not the first one as when opening, and
// centres the window again after the resize.
void GlWindow::SetSize(int width, int height) {
    if (SDL_Rect usable{}; SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &usable) == 0)
        WindowSettings::FitToDisplay(width, height, usable.w, usable.h);
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace furrow
