#pragma once

#include <imgui.h>

namespace furrow::test {

// An ImGui context of its own for a test, with its font atlas built, so draw
// lists can be filled without a window; gone again with the object.
class TestImGuiContext {
public:
    explicit TestImGuiContext(ImVec2 displaySize) {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = displaySize;
        io.DeltaTime = 1.0f / 60;
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ~TestImGuiContext() { ImGui::DestroyContext(); }
    TestImGuiContext(const TestImGuiContext&) = delete;
    TestImGuiContext& operator=(const TestImGuiContext&) = delete;
};

}  // namespace furrow::test
