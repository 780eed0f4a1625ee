#include "ImGuiContext.h"
#include "platform/render/ButtonStyle.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <set>
#include <vector>

namespace furrow {
namespace {

// The colours and corners a face leaves in the draw list.
std::vector<unsigned> Face(const ButtonLook& look) {
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    const int first = list.VtxBuffer.Size;
    DrawButtonFace(list, ImVec2(100, 100), ImVec2(320, 190), Color{0.2f, 0.5f, 0.9f, 1}, look, 1);
    std::vector<unsigned> drawn;
    for (int i = first; i < list.VtxBuffer.Size; ++i) {
        drawn.push_back(list.VtxBuffer[i].col);
        drawn.push_back(unsigned(list.VtxBuffer[i].pos.y * 16));
    }
    return drawn;
}

// Every state a player must tell apart looks different from every other.
TEST(ButtonFace, EachStateLooksDifferent) {
    const test::TestImGuiContext imgui(ImVec2(640, 480));
    ImGui::NewFrame();
    const struct {
        const char* name;
        ButtonLook look;
    } states[] = {
        {"plain", {}},
        {"hovered", {true, false, false, false}},
        {"pressed", {false, true, false, false}},
        {"on", {false, false, true, false}},
        {"disabled", {false, false, false, true}},
    };
    std::set<std::vector<unsigned>> faces;
    for (const auto& state : states) EXPECT_TRUE(faces.insert(Face(state.look)).second) << state.name;
    ImGui::Render();
}

}  // namespace
}  // namespace furrow
