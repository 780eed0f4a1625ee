/*
 * Draws the settings screen afresh in each ImGui frame, edits the caller's WindowSettings in place
 * and returns what was changed. While closed, Draw shows only the gear button; while open, it lays
 * a dimming window and then a panel, whose sections all write to one Changes value. Rebinding a
 * key spans several frames: a click stores the slot in waiting_, and a later KeyPressed fills that
 * slot or cancels. notice_ carries the prompt or the result to the foot of the panel.
 */
#include "platform/render/SettingsScreen.h"

#include "platform/render/ButtonStyle.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/UiPalette.h"
#include "platform/render/VectorIcons.h"
#include "platform/render/WindowSettings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <imgui.h>
#include <string>
#include <utility>
#include <vector>

namespace furrow {

namespace {

// The height of the panel's text before the UI scale, whatever size the font was loaded at.
constexpr float kTextPixels = 20;
// In the bottom right corner: the menus' close button sits in the top right
// one, the HUD's pause button in the top left.
constexpr float kGearSize = 34;
constexpr float kGearMargin = 8;
constexpr int kUiScaleStep = 5;  // percent

constexpr std::array<std::pair<int, int>, 7> kResolutions = {
    {{1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3200, 1800}, {3840, 2160}}};

std::string SizeName(int width, int height) { return std::to_string(width) + " \xC3\x97 " + std::to_string(height); }

// The first key of an action, for the hints beside what it does.
std::string KeyHint(const WindowSettings& settings, PlayerAction action) {
    // Empty slots are skipped, so an action bound only in its second slot still gets a hint; one
    // with no key gets none.
    for (const std::string& key : settings.keys.KeysOf(action))
        if (!key.empty()) return " (" + key + ")";
    return {};
}

void Heading(const char* text) {
    ImGui::Spacing();
    ImGui::TextColored(UiPalette::kStraw, "%s", text);
    ImGui::Separator();
}

}  // namespace

void SettingsScreen::Open() {
    open_ = true;
    focusOnOpen_ = true;
    notice_.clear();
}

// The wait must end with the screen: waitingForKey would otherwise stay true and the next key
// would be taken for a binding nobody can see.
void SettingsScreen::Close() {
    open_ = false;
    waiting_.reset();
}

void SettingsScreen::WaitForKey(PlayerAction action, std::size_t slot) {
    waiting_ = Slot{action, slot};
    notice_ = "Press a key for " + std::string(KeyBindings::Label(action)) + " (Escape cancels)";
}

SettingsScreen::Changes SettingsScreen::KeyPressed(const std::string& key, WindowSettings& settings) {
    if (!waiting_) return {};
    const Slot slot = *waiting_;
    if (key == "Escape") {
        waiting_.reset();
        notice_.clear();
        return {};
    }
    // waiting_ stays set here, so the next key press is tried for the same slot.
    if (key.empty()) {
        notice_ = "That key cannot be bound; press another (Escape cancels)";
        return {};
    }
    // Looked up before Bind gives the key its new action, so that the notice can still name the
    // old one.
    const std::optional<PlayerAction> before = settings.keys.ActionOf(key);
    settings.keys.Bind(slot.action, slot.index, key);
    waiting_.reset();
    // Only a key taken from another action is worth a message; in other cases the empty string
    // clears the prompt.
    notice_ = before && *before != slot.action ? key + " now does " + std::string(KeyBindings::Label(slot.action)) +
                                                     " and no longer " + std::string(KeyBindings::Label(*before))
                                               : std::string();
    return {true, true};
}

SettingsScreen::Changes SettingsScreen::Draw(WindowSettings& settings, float displayWidth, float displayHeight,
                                             int desktopWidth, int desktopHeight, ImFont* font) {
    Changes changes;
    if (!open_) {
        DrawGearButton(displayWidth, displayHeight);
        return changes;
    }
    // The dimmed game behind takes the pointer from the canvases.
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(displayWidth, displayHeight));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, UiPalette::kDim);
    // NoBringToFrontOnFocus keeps a click on the dimmed area from raising this window over the
    // panel.
    ImGui::Begin("##settings-dim", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav);
    ImGui::End();
    ImGui::PopStyleColor();

    const float scale = ImGui::GetIO().FontGlobalScale;
    // The panel grows with the UI scale but leaves at least 16 units free on each side. On a 1280
    // by 720 display at scale 1.5 it would be 1410 by 720 and is cut to 1248 by 688.
    const ImVec2 size(std::min(displayWidth - 32, 940 * scale), std::min(displayHeight - 32, 480 * scale));
    const ImVec2 corner((displayWidth - size.x) / 2, (displayHeight - size.y) / 2);
    // The background list lies behind the ImGui windows and knows nothing of the panel, so these
    // corners must agree with the centred position and size set below.
    DrawSoftShadow(*ImGui::GetBackgroundDrawList(), corner, ImVec2(corner.x + size.x, corner.y + size.y),
                   ImGui::GetStyle().WindowRounding, scale, 1);
    ImGui::SetNextWindowPos(ImVec2(displayWidth / 2, displayHeight / 2), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSize(size);
    // Asked for once per opening: repeated in each frame, it would take the focus back from an
    // open combo list.
    if (focusOnOpen_) ImGui::SetNextWindowFocus();
    focusOnOpen_ = false;
    if (font) ImGui::PushFont(font);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, UiPalette::kPanel);
    // Cleared by the title bar's cross or the Close button. It is acted on after End, so the frame
    // is completed and its changes are still returned.
    bool keepOpen = true;
    ImGui::Begin("Settings", &keepOpen,
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                     ImGuiWindowFlags_NoSavedSettings);
    // A font loaded at 40 pixels gets a window scale of 0.5; ImGui multiplies the global scale on
    // top.
    if (font) ImGui::SetWindowFontScale(kTextPixels / font->FontSize);
    // EndTable may be called only when BeginTable returned true, unlike End, which must follow
    // Begin whatever it returned.
    if (ImGui::BeginTable("##columns", 2, ImGuiTableFlags_BordersInnerV)) {
        ImGui::TableNextColumn();
        DrawDisplay(settings, desktopWidth, desktopHeight, changes);
        DrawSoundAndGraphics(settings, changes);
        ImGui::TableNextColumn();
        DrawKeys(settings, changes);
        ImGui::EndTable();
    }
    ImGui::Spacing();
    ImGui::Separator();
    if (ImGui::Button("Close")) keepOpen = false;
    ImGui::SameLine();
    // The notice is passed as an argument, not as the format, so a percent sign in a key's name is
    // printed as it is.
    ImGui::TextDisabled("%s", notice_.empty() ? "Escape closes; the game waits meanwhile." : notice_.c_str());
    ImGui::End();
    ImGui::PopStyleColor();
    if (font) ImGui::PopFont();
    if (!keepOpen) Close();
    return changes;
}

void SettingsScreen::DrawGearButton(float displayWidth, float displayHeight) {
    // The button grows with the UI scale while its margin stays fixed: at scale 2 it is 68 units
    // wide and still 8 from the edges.
    const float size = kGearSize * ImGui::GetIO().FontGlobalScale;
    ImGui::SetNextWindowPos(ImVec2(displayWidth - size - kGearMargin, displayHeight - size - kGearMargin));
    ImGui::SetNextWindowSize(ImVec2(size, size));
    // Without padding the button fills its window exactly, and the cursor position read below is
    // the window's corner.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin("##settings-gear", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    if (ImGui::InvisibleButton("##gear", ImVec2(size, size))) Open();
    const bool hovered = ImGui::IsItemHovered();
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const ImVec2 centre{corner.x + size / 2, corner.y + size / 2};
    list.AddCircleFilled(centre, size / 2, IM_COL32(20, 24, 30, hovered ? 200 : 130), 24);
    DrawIcon(list, "gear", centre, size * 0.8f, IM_COL32(235, 235, 235, hovered ? 255 : 210), false);
    ImGui::End();
    ImGui::PopStyleVar();
}

void SettingsScreen::DrawDisplay(WindowSettings& settings, int desktopWidth, int desktopHeight, Changes& changes) {
    Heading("Display");
    std::vector<std::pair<int, int>> sizes;
    // A desktop width of 0 means the size is not known, and then the whole list is offered.
    for (const auto& size : kResolutions)
        if (desktopWidth <= 0 || (size.first <= desktopWidth && size.second <= desktopHeight)) sizes.push_back(size);
    const std::pair<int, int> current{settings.width, settings.height};
    // A size outside the list, such as 1100 by 700 after dragging the window's edge, goes first,
    // so that the current choice can always be found.
    if (std::find(sizes.begin(), sizes.end(), current) == sizes.end()) sizes.insert(sizes.begin(), current);
    if (ImGui::BeginCombo("Resolution", SizeName(settings.width, settings.height).c_str())) {
        for (const auto& [width, height] : sizes) {
            const bool chosen = width == settings.width && height == settings.height;
            if (ImGui::Selectable(SizeName(width, height).c_str(), chosen) && !chosen) {
                settings.width = width;
                settings.height = height;
                changes = {true, true};
            }
        }
        ImGui::EndCombo();
    }
    // ImGui takes the ID from the part after ###, so the checkbox stays the same item when a new
    // binding changes the hint in its label.
    if (ImGui::Checkbox(("Fullscreen" + KeyHint(settings, PlayerAction::Fullscreen) + "###fullscreen").c_str(),
                        &settings.fullscreen))
        changes = {true, true};
    // The scale changes the text of this screen too, so it takes effect when the slider is let go.
    if (!uiScaleEditing_) uiScalePercent_ = int(std::lround(settings.uiScale * 100));
    // The slider works on its own percentage, which is refreshed from the settings only while it
    // is not held; otherwise each frame would undo the drag.
    ImGui::SliderInt("UI scale", &uiScalePercent_, int(WindowSettings::kMinUiScale * 100),
                     int(WindowSettings::kMaxUiScale * 100), "%d %%", ImGuiSliderFlags_AlwaysClamp);
    // This and the next test ask about the last item drawn, so they must stay directly after the
    // slider.
    uiScaleEditing_ = ImGui::IsItemActive();
    if (ImGui::IsItemDeactivatedAfterEdit()) {
        // Whole-number division rounds to the nearest step of 5: 112 becomes 114 / 5 * 5 = 110,
        // and 113 becomes 115, stored as 1.15.
        settings.uiScale = double((uiScalePercent_ + kUiScaleStep / 2) / kUiScaleStep * kUiScaleStep) / 100;
        changes = {true, true};
    }
}

void SettingsScreen::DrawSoundAndGraphics(WindowSettings& settings, Changes& changes) {
    Heading("Sound");
    const auto volume = [&](const char* label, int& percent) {
        // Only one flag is set, so that an edit finished elsewhere in the same frame is not lost.
        // Releasing the slider sets both.
        if (ImGui::SliderInt(label, &percent, 0, 100, "%d %%", ImGuiSliderFlags_AlwaysClamp)) changes.changed = true;
        if (ImGui::IsItemDeactivatedAfterEdit()) changes = {true, true};
    };
    volume("Master volume", settings.volumePercent);
    volume("Music", settings.musicPercent);
    volume("Effects", settings.effectsPercent);

    Heading("Graphics");
    // The game's six levels draw as three tiers; the player picks a tier.
    const std::string shown(settings.quality ? RenderQuality::NameOf(RenderQuality::ForLevel(*settings.quality).tier)
                                             : WindowSettings::kAutomaticQuality);
    if (ImGui::BeginCombo("Quality", shown.c_str())) {
        if (ImGui::Selectable("Automatic (by the device's memory)", !settings.quality) && settings.quality) {
            settings.quality.reset();
            changes = {true, true};
        }
        for (RenderQuality::Tier tier : {RenderQuality::Low, RenderQuality::Medium, RenderQuality::High}) {
            // Tiers are compared, not levels: a stored level that differs from LevelOf for its
            // tier still shows as chosen, and clicking that tier leaves it alone.
            const bool chosen = settings.quality && RenderQuality::ForLevel(*settings.quality).tier == tier;
            if (ImGui::Selectable(std::string(RenderQuality::NameOf(tier)).c_str(), chosen) && !chosen) {
                settings.quality = RenderQuality::LevelOf(tier);
                changes = {true, true};
            }
        }
        ImGui::EndCombo();
    }
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    ImGui::TextWrapped(
        "Low: no shadows, sky or hills, few particles, a nearer haze. Medium: shadows near "
        "the machine, sky and hills, patchy ground. High: long shadows, finer ground, more particles, "
        "smoothed edges, the furthest view.");
    ImGui::PopStyleColor();
    // A picture setting too: the translucent machine of the level's best run.
    if (ImGui::Checkbox("Ghost of your best run", &settings.ghost)) changes = {true, true};
}

void SettingsScreen::DrawKeys(WindowSettings& settings, Changes& changes) {
    Heading("Keys");
    ImGui::TextDisabled("Click a key, then press the new one.");
    // Measured in text heights, so the buttons follow the UI scale: 20 units of text give a width
    // of 110.
    const float keyWidth = ImGui::GetFontSize() * 5.5f;
    if (ImGui::BeginTable("##keys", 3, ImGuiTableFlags_SizingFixedFit)) {
        ImGui::TableSetupColumn("action", ImGuiTableColumnFlags_WidthStretch);
        for (std::size_t i = 0; i < kPlayerActionCount; ++i) {
            const PlayerAction action = PlayerAction(i);
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGui::AlignTextToFramePadding();
            ImGui::TextUnformatted(std::string(KeyBindings::Label(action)).c_str());
            for (std::size_t slot = 0; slot < KeyBindings::kKeysPerAction; ++slot) {
                ImGui::TableNextColumn();
                const std::string& key = settings.keys.KeysOf(action)[slot];
                const bool waiting = waiting_ && waiting_->action == action && waiting_->index == slot;
                // The part after ## is not shown but keeps the IDs apart, as all empty slots read
                // "-". Slot 1 of action 2 becomes "-##2-1".
                const std::string label = (waiting       ? std::string("press a key")
                                           : key.empty() ? "-"
                                                         : key) +
                                          "##" + std::to_string(i) + "-" + std::to_string(slot);
                // The push and the pop must both test the stored flag, since a click in between
                // changes waiting_. Clicking another slot simply moves the wait there.
                if (waiting) ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.75f, 0.45f, 0.1f, 1));
                if (ImGui::Button(label.c_str(), ImVec2(keyWidth, 0))) WaitForKey(action, slot);
                if (waiting) ImGui::PopStyleColor();
            }
        }
        ImGui::EndTable();
    }
    if (ImGui::Button("Reset to defaults")) {
        settings.keys = KeyBindings::Defaults();
        // A wait left over from before the reset would let the next key overwrite one of the
        // defaults.
        waiting_.reset();
        notice_ = "The keys are back to their defaults";
        changes = {true, true};
    }
}

}  // namespace furrow
