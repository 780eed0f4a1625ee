#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace furrow {

class Engine;
class Log;
class Settings;

// The graphics quality preset and multisampling. They start from the settings
// ("quality.level", "quality.antiAliasing") and the loading screen changes
// them by the device's memory; the window renderer reads them.
class QualitySettings {
public:
    static constexpr std::array<std::string_view, 6> kLevelNames = {"Very Low", "Low",       "Medium",
                                                                    "High",     "Very High", "Ultra"};
    static constexpr int kDefaultLevel = 2;

    explicit QualitySettings(Engine& engine);

    int GetQualityLevel() const;
    // An index outside the presets is clamped to the nearest one (with a log line).
    void SetQualityLevel(int index);
    std::string_view levelName() const { return kLevelNames[std::size_t(GetQualityLevel())]; }

    // 0 (off), 2, 4 or 8 samples.
    int antiAliasing() const;
    // Any other sample count is a log line and changes nothing.
    void SetAntiAliasing(int samples);

private:
    static bool IsSampleCount(int samples) { return samples == 0 || samples == 2 || samples == 4 || samples == 8; }

    Log& log_;
    Settings& settings_;
    std::optional<int> level_;
    std::optional<int> antiAliasing_;
};

}  // namespace furrow
