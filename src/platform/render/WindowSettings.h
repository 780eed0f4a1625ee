#pragma once

#include "platform/render/KeyBindings.h"
#include "platform/text/ExpectedFwd.h"

#include <optional>
#include <string>
#include <string_view>

namespace furrow {

class Log;

// What the player chose on the window's settings screen, kept in a JSON file
// of the window's own beside the profile (never in the game's preference
// store):
//
//   {"width": 1280, "height": 720, "fullscreen": false, "volume": 100,
//    "musicVolume": 70, "effectsVolume": 100, "quality": "Automatic", "uiScale": 1.0, "ghost": true,
//    "keys": {"forward": ["W", "Up"], "changeCamera": ["C"], ...}}
//
// A missing file or setting is the default; a bad value is that setting's
// default and one log line; names it does not know are skipped.
struct WindowSettings {
    static constexpr int kMinWidth = 640, kMaxWidth = 7680;
    static constexpr int kMinHeight = 360, kMaxHeight = 4320;
    static constexpr double kMinUiScale = 0.5, kMaxUiScale = 2.0;
    // Shown as the quality when the game picks it by the device's memory.
    static constexpr std::string_view kAutomaticQuality = "Automatic";

    int width = 1280;
    int height = 720;
    bool fullscreen = false;  // desktop fullscreen
    int volumePercent = 100;  // master: over the music and the effects
    int musicPercent = 70;
    int effectsPercent = 100;
    // A level of QualitySettings; none leaves it to the game.
    std::optional<int> quality;
    double uiScale = 1.0;
    // The game's setting "records.ghost": the best run drives beside the player.
    bool ghost = true;
    KeyBindings keys = KeyBindings::Defaults();

    // The size a window opens at on a display whose usable area (without
    // panels) is that large: the chosen size when it fits, else shrunk with
    // its shape kept until it fits with room for the window's frame. An
    // unknown area (0) keeps it.
    static void FitToDisplay(int& width, int& height, int usableWidth, int usableHeight);

    static WindowSettings FromText(std::string_view text, const std::string& source, Log& log);
    std::string ToText() const;

    // A file that cannot be read is a log line and the defaults.
    static WindowSettings Load(const std::string& path, Log& log);
    // Writes a temporary file beside it and renames it over the old one, so a
    // crash leaves the old file or the new one, never half of one.
    Expected<> Save(const std::string& path) const;

    bool operator==(const WindowSettings&) const = default;
};

}  // namespace furrow
