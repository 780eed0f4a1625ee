#include "platform/render/ImGuiLayer.h"

#include "platform/engine/Log.h"
#include "platform/render/GlWindow.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <filesystem>

namespace furrow {

namespace {

// Labels are rasterised large once and scaled down, so big titles stay crisp.
constexpr float kLabelFontPixels = 48;

constexpr const char* kLabelFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
};

} // namespace

ImGuiLayer::~ImGuiLayer() {
    if (glBackend_) ImGui_ImplOpenGL3_Shutdown();
    if (sdlBackend_) ImGui_ImplSDL2_Shutdown();
    if (ImGui::GetCurrentContext()) ImGui::DestroyContext();
}

bool ImGuiLayer::Open(const GlWindow& window, Log& log) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of the UI layout is worth keeping between runs
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();

    io.Fonts->AddFontDefault();
    for (const char* path : kLabelFonts) {
        std::error_code error;
        if (!std::filesystem::exists(path, error)) continue;
        labelFont_ = io.Fonts->AddFontFromFileTTF(path, kLabelFontPixels);
        if (labelFont_) break;
    }
    if (!labelFont_) {
        log.Info("Window: no system font found, labels use the built-in one");
        labelFont_ = io.Fonts->Fonts[0];
    }

    sdlBackend_ = ImGui_ImplSDL2_InitForOpenGL(window.window(), window.context());
    glBackend_ = sdlBackend_ && ImGui_ImplOpenGL3_Init(window.glslVersion());
    if (!glBackend_) log.Error("Window: Dear ImGui could not start on this OpenGL context");
    return glBackend_;
}

bool ImGuiLayer::ProcessEvent(const SDL_Event& event) { return ImGui_ImplSDL2_ProcessEvent(&event); }

void ImGuiLayer::BeginFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

int ImGuiLayer::EndFrame() {
    ImGui::Render();
    ImDrawData* data = ImGui::GetDrawData();
    ImGui_ImplOpenGL3_RenderDrawData(data);
    int calls = 0;
    for (int i = 0; data && i < data->CmdListsCount; ++i) calls += data->CmdLists[i]->CmdBuffer.Size;
    return calls;
}

} // namespace furrow
