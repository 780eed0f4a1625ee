/*
 * Carries edits of the player's settings into effect and onto disk. Key presses and the screen's
 * widgets both alter settings_ and report to Changed, which applies first and then saves a
 * finished edit. applied_ is the copy last put into effect, against which Apply finds a new size.
 * FollowScreen turns the screen's open state into the game's pause, and KeepPlayerChoices also
 * counts down to the save after a resize.
 */
#include "platform/render/SettingsController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/services/QualitySettings.h"
#include "platform/engine/settings/Settings.h"
#include "platform/render/CanvasLayer.h"
#include "platform/render/GlWindow.h"
#include "platform/render/WindowInput.h"
#include "platform/text/Expected.h"

#include <algorithm>
#include <imgui.h>

namespace furrow {

const WindowSettings& SettingsController::Load(const std::string& path) {
    path_ = path;
    if (!path_.empty()) settings_ = WindowSettings::Load(path_, engine_->log());
    return settings_;
}

void SettingsController::Start() {
    applied_ = settings_;  // the window opened at its size and fullscreen
    Apply();
}

bool SettingsController::HandleKey(SDL_Keycode key) {
    // A waiting binding comes first, so Escape cancels it rather than closing the screen, and a
    // key that already has an action does not set it off.
    if (screen_.waitingForKey()) {
        Changed(screen_.KeyPressed(WindowInput::KeyName(key), settings_));
        return true;
    }
    if (screen_.isOpen() && key == SDLK_ESCAPE) {
        screen_.Close();
        return true;
    }
    const std::optional<PlayerAction> action = input_.ActionOf(key);
    if (action == PlayerAction::Fullscreen) {
        settings_.fullscreen = !window_.fullscreen();
        Changed({true, true});
    } else if (action == PlayerAction::Settings) {
        if (screen_.isOpen()) screen_.Close();
        else screen_.Open();
    } else {
        return false;
    }
    return true;
}

void SettingsController::Draw(float displayWidth, float displayHeight, ImFont* font) {
    int desktopWidth = 0, desktopHeight = 0;
    if (screen_.isOpen()) window_.DesktopSize(desktopWidth, desktopHeight);
    Changed(screen_.Draw(settings_, displayWidth, displayHeight, desktopWidth, desktopHeight, font));
}

void SettingsController::FollowScreen() {
    // Acting only on a change means audioWasPaused_ is read once per opening, before the sound is
    // paused here, so closing brings back the earlier state.
    if (screen_.isOpen() == paused_) return;
    paused_ = screen_.isOpen();
    Audio& audio = engine_->Service<Audio>();
    if (paused_) {
        input_.ReleaseAll(engine_->input());
        audioWasPaused_ = audio.paused();
        audio.SetPaused(true);
    } else {
        audio.SetPaused(audioWasPaused_);
    }
}

void SettingsController::Changed(const SettingsScreen::Changes& changes) {
    // A slider being dragged reports changed without finished: it takes effect at once, but the
    // file is written only on release.
    if (changes.changed) Apply();
    if (changes.finished && !path_.empty()) Save();
}

// Puts what differs from the settings last applied into effect.
void SettingsController::Apply() {
    if (settings_.fullscreen != window_.fullscreen()) {
        if (const Expected<> changed = window_.SetFullscreen(settings_.fullscreen); !changed) {
            engine_->log().Warning("Window: " + changed.error());
            // Taking the window's real state back keeps a failed switch out of the file, since
            // Changed saves after this.
            settings_.fullscreen = window_.fullscreen();
        }
    }
    if (settings_.width != applied_.width || settings_.height != applied_.height)
        window_.SetSize(settings_.width, settings_.height);
    // Set without comparing, because Start makes applied_ equal to settings_ before the first
    // call.
    engine_->Service<Audio>().SetVolume(float(settings_.volumePercent) / 100);
    if (applied_.quality && !settings_.quality && gameQuality_)
        engine_->Service<QualitySettings>().SetQualityLevel(*gameQuality_);
    canvases_.SetUiScale(float(settings_.uiScale));
    ImGui::GetIO().FontGlobalScale = float(settings_.uiScale);
    input_.SetBindings(settings_.keys);
    engine_->Service<Settings>().Set("records.ghost", nlohmann::json(settings_.ghost));
    applied_ = settings_;
    KeepPlayerChoices();
}

void SettingsController::WindowResized(int width, int height) {
    if (window_.fullscreen() || (SDL_GetWindowFlags(window_.window()) & SDL_WINDOW_MAXIMIZED)) return;
    if (width < WindowSettings::kMinWidth || height < WindowSettings::kMinHeight) return;
    // Both copies take the new size; otherwise the next Apply would see a difference and resize
    // the window again.
    settings_.width = applied_.width = std::min(width, int(WindowSettings::kMaxWidth));
    settings_.height = applied_.height = std::min(height, int(WindowSettings::kMaxHeight));
    // A drag resizes the window many times: the file is written once it stops.
    framesUntilSizeSaved_ = 30;
}

// The game sets the quality by the device's memory on its loading screen, and
// the master volume back to full when it resumes from its pause.
void SettingsController::KeepPlayerChoices() {
    // Each resize puts the count back to 30, so the thirtieth call after the last one saves.
    if (framesUntilSizeSaved_ > 0 && --framesUntilSizeSaved_ == 0 && !path_.empty()) Save();
    QualitySettings& quality = engine_->Service<QualitySettings>();
    if (settings_.quality && quality.GetQualityLevel() != *settings_.quality) {
        gameQuality_ = quality.GetQualityLevel();
        quality.SetQualityLevel(*settings_.quality);
    }
    Audio& audio = engine_->Service<Audio>();
    // Only a volume of exactly 1 is replaced; any other level set by the game stands.
    if (audio.volume() == 1 && settings_.volumePercent < 100) audio.SetVolume(float(settings_.volumePercent) / 100);
}

void SettingsController::Save() {
    if (const Expected<> saved = settings_.Save(path_); !saved) engine_->log().Warning(saved.error());
}
}  // namespace furrow
