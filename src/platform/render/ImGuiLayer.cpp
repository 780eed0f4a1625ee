#include "platform/render/ImGuiLayer.h"

#include "platform/engine/core/Log.h"
#include "platform/render/GlWindow.h"
#include "platform/render/UiPalette.h"
#include "platform/render/ViewSignature.h"
#include "platform/text/Expected.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <cmath>
#include <cstdint>
#include <epoxy/gl.h>
#include <filesystem>
#include <imgui.h>
#include <vector>

namespace furrow {

namespace {

// Labels are rasterised large once and scaled down, so big titles stay crisp.
constexpr float kLabelFontPixels = 48;
constexpr float kSmallFontPixels = 18;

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

float TriangleArea(const ImDrawList& list, const ImDrawCmd& command, unsigned firstIndex) {
    const auto at = [&](unsigned i) { return list.VtxBuffer[int(command.VtxOffset + list.IdxBuffer[int(i)])].pos; };
    const ImVec2 a = at(firstIndex), b = at(firstIndex + 1), c = at(firstIndex + 2);
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

// Below this many square points an opaque run is blended with its
// neighbours: switching blending off costs more than blending a button's
// face, and every anti-aliased shape ends in a see-through fringe.
constexpr float kLeastUnblendedArea = 40000;

// Rewrites a list's commands so that runs of flat triangles (panels, buttons,
// bars) sample a 1x1 white texture without filtering instead of the font
// atlas's white texel, and large opaque runs draw without blending: a
// software rasteriser spends about as long filtering and blending a
// full-screen panel as on the rest of the frame. The picture stays the same,
// in the same order.
void SplitFlatFills(ImDrawList& list, ImTextureID atlas, ImVec2 whiteUv, ImTextureID white) {
    struct Run {
        unsigned first, end;
        Fill fill;
        float area;
    };
    ImVector<ImDrawCmd> split;
    bool blending = true;
    const auto setBlending = [&](bool on) {
        if (on == blending) return;
        ImDrawCmd change;
        change.UserCallback = on ? BlendOn : BlendOff;
        split.push_back(change);
        blending = on;
    };
    std::vector<Run> runs;
    for (const ImDrawCmd& command : list.CmdBuffer) {
        if (command.UserCallback || command.TextureId != atlas || command.ElemCount < 3) {
            setBlending(true);
            split.push_back(command);
            continue;
        }
        runs.clear();
        const unsigned end = command.IdxOffset + command.ElemCount;
        for (unsigned i = command.IdxOffset; i + 2 < end; i += 3) {
            const Fill fill = FillOf(list, command, i, whiteUv);
            const float area = fill == Fill::OpaqueFlat ? TriangleArea(list, command, i) : 0;
            if (!runs.empty() && runs.back().fill == fill) {
                runs.back().end = i + 3;
                runs.back().area += area;
            } else {
                runs.push_back({i, i + 3, fill, area});
            }
        }
        runs.back().end = end;
        for (std::size_t i = 0; i < runs.size();) {
            Run run = runs[i++];
            if (run.fill == Fill::OpaqueFlat && run.area < kLeastUnblendedArea) run.fill = Fill::Flat;
            // Small opaque runs join the flat runs around them.
            while (run.fill == Fill::Flat && i < runs.size() &&
                   (runs[i].fill == Fill::Flat ||
                    (runs[i].fill == Fill::OpaqueFlat && runs[i].area < kLeastUnblendedArea)))
                run.end = runs[i++].end;
            ImDrawCmd part = command;
            part.IdxOffset = run.first;
            part.ElemCount = run.end - run.first;
            part.TextureId = run.fill == Fill::Textured ? atlas : white;
            setBlending(run.fill != Fill::OpaqueFlat);
            split.push_back(part);
        }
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

Expected<> ImGuiLayer::Open(const GlWindow& window, Log& log) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of the UI layout is worth keeping between runs
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    UiPalette::ApplyTo(ImGui::GetStyle());

    // One family for every screen: ImGui's own windows get the labels' font
    // at a small size (its first font is its default), the labels the large one.
    for (const char* path : kLabelFonts) {
        std::error_code error;
        if (!std::filesystem::exists(path, error)) continue;
        if (!io.Fonts->AddFontFromFileTTF(path, kSmallFontPixels)) continue;
        labelFont_ = io.Fonts->AddFontFromFileTTF(path, kLabelFontPixels);
        if (labelFont_) break;
    }
    if (io.Fonts->Fonts.empty()) io.Fonts->AddFontDefault();
    if (!labelFont_) {
        log.Info("Window: no system font found, labels use the built-in one");
        labelFont_ = io.Fonts->Fonts[0];
    }

    sdlBackend_ = ImGui_ImplSDL2_InitForOpenGL(window.window(), window.context());
    glBackend_ = sdlBackend_ && ImGui_ImplOpenGL3_Init(window.glslVersion());
    if (!glBackend_) return Fail("Dear ImGui could not start on this OpenGL context");
    const std::uint32_t white = 0xFFFFFFFF;
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glBindTexture(GL_TEXTURE_2D, 0);
    return {};
}

bool ImGuiLayer::ProcessEvent(const SDL_Event& event) { return ImGui_ImplSDL2_ProcessEvent(&event); }

void ImGuiLayer::BeginFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

std::uint64_t ImGuiLayer::EndFrame() {
    ImGui::Render();
    ImDrawData* data = ImGui::GetDrawData();
    if (!data) return 0;
    const ImGuiIO& io = ImGui::GetIO();
    const auto white = reinterpret_cast<ImTextureID>(std::intptr_t(whiteTexture_));
    std::uint64_t signature = Fold(0, &data->DisplaySize, sizeof data->DisplaySize);
    for (int i = 0; i < data->CmdListsCount; ++i) {
        ImDrawList& list = *data->CmdLists[i];
        SplitFlatFills(list, io.Fonts->TexID, io.Fonts->TexUvWhitePixel, white);
        signature = Fold(signature, list.VtxBuffer.Data, std::size_t(list.VtxBuffer.size_in_bytes()));
        signature = Fold(signature, list.IdxBuffer.Data, std::size_t(list.IdxBuffer.size_in_bytes()));
        for (const ImDrawCmd& command : list.CmdBuffer) {
            const std::intptr_t state[] = {reinterpret_cast<std::intptr_t>(command.TextureId),
                                           reinterpret_cast<std::intptr_t>(command.UserCallback)};
            const unsigned counts[] = {command.ElemCount, command.IdxOffset, command.VtxOffset};
            signature = Fold(signature, &command.ClipRect, sizeof command.ClipRect);
            signature = Fold(signature, state, sizeof state);
            signature = Fold(signature, counts, sizeof counts);
        }
    }
    return signature;
}

void ImGuiLayer::WarmUp() {
    BeginFrame();
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    list.PushClipRect({0, 0}, {1, 1});
    list.AddRectFilled({0, 0}, {1, 1}, IM_COL32(255, 255, 255, 255));
    list.AddRectFilled({0, 0}, {1, 1}, IM_COL32(255, 255, 255, 128));
    list.AddText({0, 0}, IM_COL32(255, 255, 255, 255), "Aa");
    list.PopClipRect();
    EndFrame();
    Draw();
    glFinish();
}

int ImGuiLayer::Draw() {
    ImDrawData* data = ImGui::GetDrawData();
    if (!data) return 0;
    ImGui_ImplOpenGL3_RenderDrawData(data);
    int calls = 0;
    for (int i = 0; i < data->CmdListsCount; ++i)
        for (const ImDrawCmd& command : data->CmdLists[i]->CmdBuffer) calls += command.UserCallback ? 0 : 1;
    return calls;
}

}  // namespace furrow
