/*
 * Draws icons by name into an ImGui draw list and judges each by whether the list's vertex buffer
 * grew.
 */
#include "ImGuiContext.h"
#include "platform/render/VectorIcons.h"

#include <gtest/gtest.h>
#include <imgui.h>

namespace furrow {
namespace {

// The icons scenes may name: each draws, in ImGui's draw list without a window.
TEST(VectorIcons, EveryIconTheScenesMayNameDrawsAndOtherNamesDrawNothing) {
    const test::TestImGuiContext imgui(ImVec2(640, 480));
    ImGui::NewFrame();
    // The background list belongs to the frame, so it is filled between NewFrame and Render, and
    // no window has to be opened.
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    for (const char* name :
         {"coin", "lock",  "check", "plough", "spray",   "cut",    "harvest", "bale",       "collect",
          "fuel", "play",  "back",  "home",   "restart", "pause",  "gear",    "arrow-left", "arrow-right",
          "cart", "video", "star",  "close",  "hitch",   "switch", "wheel",   "medal"}) {
        const int before = list.VtxBuffer.Size;
        EXPECT_TRUE(IsIconName(name)) << name;
        EXPECT_TRUE(DrawIcon(list, name, ImVec2(100, 100), 48, IM_COL32_WHITE)) << name;
        EXPECT_GT(list.VtxBuffer.Size, before) << name;
    }
    // Names match whole and by case: "Coin", "coins" and "arrow" each miss a real name by a
    // little, and must leave the buffer as it was.
    for (const char* name : {"", "Coin", "coins", "arrow"}) {
        const int before = list.VtxBuffer.Size;
        EXPECT_FALSE(DrawIcon(list, name, ImVec2(100, 100), 48, IM_COL32_WHITE)) << name;
        EXPECT_EQ(list.VtxBuffer.Size, before) << name;
    }
    ImGui::Render();
}

}  // namespace
}  // namespace furrow
