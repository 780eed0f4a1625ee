#include "platform/render/WindowFrontEnd.h"

#include "platform/engine/Engine.h"
#include "platform/engine/services/Application.h"
#include "platform/engine/services/Screen.h"
#include "platform/render/CanvasLayer.h"
#include "platform/render/GlWindow.h"
#include "platform/render/ImGuiLayer.h"
#include "platform/render/SaveNotice.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SettingsController.h"
#include "platform/render/StoreOverlay.h"
#include "platform/render/ViewSignature.h"
#include "platform/render/WindowInput.h"
#include "platform/render/WindowOverlay.h"
#include "platform/render/WindowSound.h"
#include "platform/text/Expected.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <epoxy/gl.h>
#include <exception>
#include <filesystem>
#include <imgui.h>
#include <thread>

namespace furrow {

namespace {

using Clock = std::chrono::steady_clock;

// A long stall (a dragged window, a debugger) is not replayed as one huge step.
constexpr double kMaxFrameSeconds = 0.25;
// Without vertical sync the loop would spin; it waits out the rest of this.
constexpr std::chrono::microseconds kShortestFrame{1'000'000 / 120};
// A still picture is not drawn again; the game then runs this often, or at
// the next event, so its timers keep their time and a change shows soon.
constexpr int kStillFrameMilliseconds = 100;
// After the 3D view changed, this many frames are drawn before it is compared
// again: comparing costs a walk over every mesh, and a moving view changes on.
constexpr int kViewCheckPause = 30;

bool IsCloseEvent(const SDL_Event& event) {
    return event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

// What the player does to the game with keys, sticks and the mouse, held back
// while the game waits for the settings screen.
bool IsPlayerInput(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_MOUSEMOTION:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return true;
    default: return false;
    }
}

void DrawOverlays(Engine& engine, const WindowOptions& options) {
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    for (const auto& overlay : options.overlays) {
        if (!overlay) continue;
        try {
            overlay->Draw(engine, {size.x, size.y});
        } catch (const std::exception& e) {
            engine.log().Error(std::string("Window: an overlay failed to draw: ") + e.what());
        }
    }
}

// The log says where a picture went; the caller hears why it did not.
Expected<> Saved(Log& log, const std::string& path, Expected<> saved) {
    if (saved) log.Info("Window: screenshot saved to " + path);
    return saved;
}

// A screenshot the player or the command line asked for: a failure is the log's.
void SaveOrLog(Log& log, const std::string& path, const Expected<>& saved) {
    if (!Saved(log, path, saved)) log.Error("Window: " + saved.error());
}

}  // namespace

class WindowRun {
public:
    WindowRun(Engine& engine, const WindowOptions& options) : engine_(&engine), options_(options) {}

    // Says why when no window opens.
    Expected<> Open() {
        Log& log = engine_->log();
        if (const Expected<> opened = window_.Open(options_, settings_.Load(options_.settingsPath), log); !opened)
            return opened;
        if (const Expected<> ui = ui_.Open(window_, log); !ui) return ui;
        settings_.Start();
        Use(*engine_);
        input_.OpenControllers(log);
        // A finger is a finger: SDL would also report it as the mouse, and a tap would count twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        sound_.Open(*engine_);
        if (const Expected<> view = scene_.Open(window_.coreProfile(), window_.glslVersion(), log); !view)
            log.Warning("Window: the 3D view is off, only the UI is drawn: " + view.error());
        // Before the first frame, so that it does not pay for the first use of each shader.
        int width = 0, height = 0;
        window_.DrawableSize(width, height);
        scene_.WarmUp(*engine_, width, height);
        ui_.WarmUp();
        // The first picture sent to the display sets up the way there (a
        // shared image under X): a plain one now, so no frame of the game waits.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        window_.Present();
        canvases_.RecordLayout(options_.recordsLayout);
        return {};
    }

    const LayoutFacts& layout() const { return canvases_.layout(); }
    const Picture& picture() const { return picture_; }
    void KeepNextPicture() { keepNext_ = true; }
    Expected<> SavePicture(const std::string& path) { return Saved(engine_->log(), path, SavePng(picture_, path)); }
    bool settingsOpen() const { return settings_.gameWaits(); }
    bool inputPending() const { return !synthetic_.empty(); }

    // The mouse moves to the point and presses there; it lets go a frame later.
    void Click(const Vector2& at) {
        int width = 0, height = 0, pixelsWide = 0, pixelsHigh = 0;
        SDL_GetWindowSize(window_.window(), &width, &height);
        window_.DrawableSize(pixelsWide, pixelsHigh);
        const float sx = pixelsWide > 0 ? float(width) / float(pixelsWide) : 1;
        const float sy = pixelsHigh > 0 ? float(height) / float(pixelsHigh) : 1;
        const int x = int(at.x * sx), y = int((float(pixelsHigh) - at.y) * sy);
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.x = x;
        move.motion.y = y;
        SDL_Event down{};
        down.type = SDL_MOUSEBUTTONDOWN;
        down.button.button = SDL_BUTTON_LEFT;
        down.button.state = SDL_PRESSED;
        down.button.clicks = 1;
        down.button.x = x;
        down.button.y = y;
        SDL_Event up = down;
        up.type = SDL_MOUSEBUTTONUP;
        up.button.state = SDL_RELEASED;
        synthetic_.push_back({move, down});
        synthetic_.push_back({up});
    }

    bool PressKey(const std::string& name) {
        const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
        if (key == SDLK_UNKNOWN) return false;
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.state = SDL_PRESSED;
        down.key.keysym.sym = key;
        down.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_Event up = down;
        up.type = SDL_KEYUP;
        up.key.state = SDL_RELEASED;
        synthetic_.push_back({down});
        synthetic_.push_back({up});
        return true;
    }

    // Draws `engine` from now on.
    void Use(Engine& engine) {
        engine_ = &engine;
        settings_.Use(engine);
        sound_.Use(engine);
        canvases_.SetListener(options_.canvasInput);
        if (options_.opensLinks) engine_->Service<Application>().SetLaunchesOpener(true);
    }

    // Lets go of every object of the last run of the game: the next one starts
    // with no pointer on its canvases.
    void Forget() { canvases_.Forget(); }

    // One frame someone else paces; false, and no frame run, once the window
    // is closed; false after the frame when the game quit.
    bool Step(int frame, double seconds) { return PollEvents() && RunFrame(frame, seconds); }

    int Run() {
        if (const Expected<> opened = Open(); !opened) {
            engine_->log().Error("Window: " + opened.error());
            return 1;
        }
        const bool fixed = options_.fixedFrameTime > 0;
        // A fixed frame is also shown for that long, so the game moves at its own speed.
        const Clock::duration shortest =
            fixed ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options_.fixedFrameTime))
                  : Clock::duration(kShortestFrame);
        Clock::time_point last = Clock::now();
        for (int frame = 1; options_.frames <= 0 || frame <= options_.frames; ++frame) {
            const Clock::time_point start = Clock::now();
            if (!PollEvents() || (options_.stopRequested && options_.stopRequested())) break;
            double seconds = frame == 1 ? 1.0 / 60 : std::chrono::duration<double>(start - last).count();
            if (fixed) seconds = options_.fixedFrameTime;
            last = start;
            // On the wall clock a frame that looks as the one shown may stay unshown.
            skipsStill_ = !fixed && !options_.frameMeasured;
            if (!RunFrame(frame, std::min(seconds, kMaxFrameSeconds))) break;
            if (options_.frameMeasured) {
                options_.frameMeasured(std::chrono::duration<double>(Clock::now() - start).count(), scene_.drawCalls(),
                                       uiDrawCalls_);
                continue;
            }
            if (shown_) std::this_thread::sleep_until(start + shortest);
            else SDL_WaitEventTimeout(nullptr, kStillFrameMilliseconds);
        }
        return 0;
    }

private:
    // False when the window was closed.
    bool PollEvents() {
        PostSyntheticInput();
        SDL_Event event;
        bool open = true;
        eventsSeen_ = false;
        while (SDL_PollEvent(&event)) {
            eventsSeen_ = true;
            ui_.ProcessEvent(event);
            sound_.HandleEvent(event);
            if (event.type == SDL_KEYDOWN && !event.key.repeat && HandleWindowKey(event.key.keysym.sym)) continue;
            if (IsCloseEvent(event)) open = false;
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESIZED)
                settings_.WindowResized(event.window.data1, event.window.data2);
            if (settings_.gameWaits() && IsPlayerInput(event)) continue;
            FollowFocusKeys(event);
            input_.Handle(event, engine_->input());
        }
        settings_.FollowScreen();
        input_.Apply(engine_->input());
        return open;
    }

    // This frame's share of the clicks and keys put in from outside, into
    // SDL's queue as the mouse and keyboard would put them; the pointer itself
    // moves too, so nothing reading its position sees it elsewhere.
    void PostSyntheticInput() {
        if (synthetic_.empty()) return;
        const Uint32 id = SDL_GetWindowID(window_.window());
        for (SDL_Event& event : synthetic_.front()) {
            switch (event.type) {
            case SDL_MOUSEMOTION:
                event.motion.windowID = id;
                SDL_WarpMouseInWindow(window_.window(), event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: event.button.windowID = id; break;
            default: event.key.windowID = id; break;
            }
            SDL_PushEvent(&event);
        }
        synthetic_.pop_front();
    }

    // The arrows, d-pad, Return and A also move and press the focus between
    // the buttons; the mouse or a finger puts the focus away.
    void FollowFocusKeys(const SDL_Event& event) {
        if (const auto key = FocusNavigation::KeyOf(event)) canvases_.focus().Queue(*key);
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEMOTION || event.type == SDL_FINGERDOWN)
            canvases_.focus().PointerUsed();
    }

    // The keys of the window itself rather than the game's; true when it was one.
    bool HandleWindowKey(SDL_Keycode key) {
        if (settings_.HandleKey(key)) return true;
        if (input_.ActionOf(key) != PlayerAction::Screenshot) return false;
        saveScreenshot_ = true;
        return true;
    }

    void SaveScreenshotToFolder() {
        saveScreenshot_ = false;
        if (options_.screenshotFolder.empty()) {
            engine_->log().Warning("Window: no folder for screenshots (no --userdir and no home folder)");
            return;
        }
        std::error_code ec;
        std::filesystem::create_directories(options_.screenshotFolder, ec);
        const std::time_t now = std::time(nullptr);
        char name[64];
        std::strftime(name, sizeof name, "furrow-%Y%m%d-%H%M%S.png", std::localtime(&now));
        const std::string path = options_.screenshotFolder + "/" + name;
        SaveOrLog(engine_->log(), path, window_.SaveScreenshot(path));
    }

    // False when the game asked to quit.
    bool RunFrame(int frame, double seconds) {
        int width = 0, height = 0;
        window_.DrawableSize(width, height);
        Screen& screen = engine_->Service<Screen>();
        screen.SetResolution(width, height);
        const int clicks = canvases_.DeliverInputs();
        if (!settings_.gameWaits()) {
            if (options_.beforeFrame) options_.beforeFrame();
            engine_->Tick(seconds);
        }
        if (engine_->quitRequested()) return false;
        settings_.KeepPlayerChoices();
        // After the game's first frame, so the screen has something behind it.
        if (frame == 1 && options_.openSettings) settings_.OpenScreen();
        sound_.Frame(*engine_, clicks, float(settings_.settings().musicPercent) / 100,
                     float(settings_.settings().effectsPercent) / 100);

        ui_.BeginFrame();
        const ImGuiIO& io = ImGui::GetIO();
        const Vector2 pointsPerPixel{width > 0 ? io.DisplaySize.x / float(width) : 1,
                                     height > 0 ? io.DisplaySize.y / float(height) : 1};
        canvases_.SetFingers(input_.fingers().InPixels(screen.size()));
        input_.fingers().EndFrame();
        canvases_.Draw(*engine_, screen.size(), pointsPerPixel, ui_.labelFont());
        DrawOverlays(*engine_, options_);
        DrawSaveNotice(engine_->prefs(), {io.DisplaySize.x, io.DisplaySize.y}, ui_.labelFont());
        store_.Draw(*engine_, {io.DisplaySize.x, io.DisplaySize.y});
        settings_.Draw(io.DisplaySize.x, io.DisplaySize.y, ui_.labelFont());
        settings_.FollowScreen();
        shown_ = Changed(frame, ui_.EndFrame(), width, height);
        if (!shown_) return true;
        scene_.Draw(*engine_, width, height);
        uiDrawCalls_ = ui_.Draw();
        if (frame == options_.screenshotFrame && !options_.screenshotPath.empty())
            SaveOrLog(engine_->log(), options_.screenshotPath, window_.SaveScreenshot(options_.screenshotPath));
        if (saveScreenshot_) SaveScreenshotToFolder();
        if (options_.keepPictures || keepNext_) picture_ = window_.ReadPicture();
        keepNext_ = false;
        window_.Present();
        return true;
    }

    // Whether frame `frame` must be drawn: always, unless still frames are
    // skipped; then when an event came, or the UI or the 3D view differs from
    // the picture on the window, or particles are still moving in it.
    bool Changed(int frame, std::uint64_t uiSignature, int width, int height) {
        const bool uiChanged = uiSignature != shownUi_;
        shownUi_ = uiSignature;
        const bool mustDraw = !skipsStill_ || eventsSeen_ || uiChanged || saveScreenshot_ || frame == 1 ||
                              frame == options_.screenshotFrame || scene_.particlesLive();
        if (mustDraw || viewCheckPause_ > 0) {
            viewCheckPause_ = std::max(0, viewCheckPause_ - 1);
            viewKnown_ = false;  // the picture drawn now shows the view as it is now, not as last compared
            return true;
        }
        const std::uint64_t view = ViewSignature(*engine_, width, height);
        const bool viewChanged = !viewKnown_ || view != shownView_;
        if (viewKnown_ && viewChanged) viewCheckPause_ = kViewCheckPause;
        shownView_ = view;
        viewKnown_ = true;
        return viewChanged;
    }

    Engine* engine_;
    const WindowOptions& options_;
    // Declared in the order they start; they close in reverse.
    GlWindow window_;
    ImGuiLayer ui_;
    SceneRenderer scene_;
    CanvasLayer canvases_;
    WindowInput input_;
    SettingsController settings_{*engine_, window_, canvases_, input_};
    WindowSound sound_;
    StoreOverlay store_;  // in every window: scripts shown in one buy through it too
    int uiDrawCalls_ = 0;
    bool saveScreenshot_ = false;
    // Skipping still frames: allowed this frame, whether events came, whether
    // it was drawn, and what the picture on the window showed.
    bool skipsStill_ = false;
    bool eventsSeen_ = false;
    bool shown_ = true;
    std::uint64_t shownUi_ = 0;
    std::uint64_t shownView_ = 0;
    bool viewKnown_ = false;
    int viewCheckPause_ = 0;
    Picture picture_;
    bool keepNext_ = false;
    std::deque<std::vector<SDL_Event>> synthetic_;  // a frame's worth each
};

Expected<> WindowAvailable() {
    if (const Expected<> video = GlWindow::StartVideo(); !video) return video;
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) {
        const Expected<> refused = Fail(std::string("no OpenGL window opens on this display (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return refused;
    }
    SDL_DestroyWindow(probe);
    // The display's connection stays open for the window that follows: an X
    // server whose last client leaves resets, and a window opened during the
    // reset is refused.
    return {};
}

WindowFrames::WindowFrames(WindowOptions options) : options_(std::move(options)) {}

WindowFrames::~WindowFrames() = default;

Expected<> WindowFrames::Open(Engine& engine) {
    run_ = std::make_unique<WindowRun>(engine, options_);
    const Expected<> opened = run_->Open();
    if (!opened) run_.reset();
    return opened;
}

void WindowFrames::NewRun() {
    if (run_) run_->Forget();
}

void WindowFrames::Frame(Engine& engine, double seconds) {
    if (!run_) {
        engine.Tick(seconds);
        return;
    }
    run_->Use(engine);
    if (run_->Step(++frames_, seconds)) return;
    // Closed: the frame runs all the same, and the rest without a window.
    if (!engine.quitRequested()) {
        engine.log().Info("Window: closed; the frames go on without it");
        run_.reset();
        engine.Tick(seconds);
    }
}

namespace {

const LayoutFacts kNothingDrawn;
const Picture kNoPicture;

}  // namespace

const LayoutFacts& WindowFrames::layout() const { return run_ ? run_->layout() : kNothingDrawn; }
const Picture& WindowFrames::picture() const { return run_ ? run_->picture() : kNoPicture; }
void WindowFrames::KeepNextPicture() {
    if (run_) run_->KeepNextPicture();
}
Expected<> WindowFrames::SavePicture(const std::string& path) {
    if (!run_) return Fail("no window is open");
    return run_->SavePicture(path);
}
void WindowFrames::Click(const Vector2& at) {
    if (run_) run_->Click(at);
}
bool WindowFrames::PressKey(const std::string& name) { return run_ && run_->PressKey(name); }
bool WindowFrames::inputPending() const { return run_ && run_->inputPending(); }
bool WindowFrames::settingsOpen() const { return run_ && run_->settingsOpen(); }

int RunWindow(Engine& engine, const WindowOptions& options) {
    try {
        return WindowRun(engine, options).Run();
    } catch (const std::exception& e) {
        engine.log().Error(std::string("Window: stopped: ") + e.what());
    } catch (...) {
        engine.log().Error("Window: stopped by an unknown failure");
    }
    return 1;
}

}  // namespace furrow
