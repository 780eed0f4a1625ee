#include "platform/render/ImGuiLayer.h"

#include "platform/engine/Log.h"
#include "platform/render/GlWindow.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <cstdint>
#include <epoxy/gl.h>
#include <filesystem>
#include <imgui.h>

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

// What a triangle of the UI needs from the pixels under it.
enum class Fill { Textured, Flat, OpaqueFlat };

Fill FillOf(const ImDrawList& list, const ImDrawCmd& command, unsigned firstIndex, ImVec2 whiteUv) {
    bool opaque = true;
    for (unsigned i = firstIndex; i < firstIndex + 3; ++i) {
        const ImDrawVert& v = list.VtxBuffer[int(command.VtxOffset + list.IdxBuffer[int(i)])];
        if (v.uv.x != whiteUv.x || v.uv.y != whiteUv.y) return Fill::Textured;
        opaque = opaque && (v.col & IM_COL32_A_MASK) == IM_COL32_A_MASK;
    }
    return opaque ? Fill::OpaqueFlat : Fill::Flat;
}

void BlendOff(const ImDrawList*, const ImDrawCmd*) { glDisable(GL_BLEND); }
void BlendOn(const ImDrawList*, const ImDrawCmd*) { glEnable(GL_BLEND); }

// Rewrites a list's commands so that runs of flat triangles (panels, buttons,
// bars) sample a 1x1 white texture without filtering instead of the font
// atlas's white texel, and opaque runs draw without blending: a software
// rasteriser spends about as long filtering and blending a full-screen panel
// as on the rest of the frame. The picture stays the same, in the same order.
void SplitFlatFills(ImDrawList& list, ImTextureID atlas, ImVec2 whiteUv, ImTextureID white) {
    ImVector<ImDrawCmd> split;
    bool blending = true;
    const auto setBlending = [&](bool on) {
        if (on == blending) return;
        ImDrawCmd change;
        change.UserCallback = on ? BlendOn : BlendOff;
        split.push_back(change);
        blending = on;
    };
    const auto addRun = [&](const ImDrawCmd& command, unsigned first, unsigned end, Fill fill) {
        ImDrawCmd run = command;
        run.IdxOffset = first;
        run.ElemCount = end - first;
        run.TextureId = fill == Fill::Textured ? atlas : white;
        setBlending(fill != Fill::OpaqueFlat);
        split.push_back(run);
    };
    for (const ImDrawCmd& command : list.CmdBuffer) {
        if (command.UserCallback || command.TextureId != atlas || command.ElemCount < 3) {
            setBlending(true);
            split.push_back(command);
            continue;
        }
        const unsigned end = command.IdxOffset + command.ElemCount;
        unsigned runStart = command.IdxOffset;
        Fill runFill = FillOf(list, command, runStart, whiteUv);
        for (unsigned i = runStart + 3; i + 2 < end; i += 3) {
            const Fill fill = FillOf(list, command, i, whiteUv);
            if (fill == runFill) continue;
            addRun(command, runStart, i, runFill);
            runStart = i;
            runFill = fill;
        }
        addRun(command, runStart, end, runFill);
    }
    setBlending(true);
    list.CmdBuffer.swap(split);
}

}  // namespace

ImGuiLayer::~ImGuiLayer() {
    if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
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
    if (!glBackend_) {
        log.Error("Window: Dear ImGui could not start on this OpenGL context");
        return false;
    }
    const std::uint32_t white = 0xFFFFFFFF;
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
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
    if (!data) return 0;
    const ImGuiIO& io = ImGui::GetIO();
    const auto white = reinterpret_cast<ImTextureID>(std::intptr_t(whiteTexture_));
    for (int i = 0; i < data->CmdListsCount; ++i)
        SplitFlatFills(*data->CmdLists[i], io.Fonts->TexID, io.Fonts->TexUvWhitePixel, white);
    ImGui_ImplOpenGL3_RenderDrawData(data);
    int calls = 0;
    for (int i = 0; i < data->CmdListsCount; ++i)
        for (const ImDrawCmd& command : data->CmdLists[i]->CmdBuffer) calls += command.UserCallback ? 0 : 1;
    return calls;
}

}  // namespace furrow
