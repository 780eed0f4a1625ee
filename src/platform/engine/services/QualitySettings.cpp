/*
 * Values set at run time live in two optionals and take precedence over the settings, which are
 * consulted again on each read until then. The setters do not write back to the settings. Both
 * paths keep the level within the preset names and the sample count within the accepted set.
 */
#include "platform/engine/services/QualitySettings.h"

#include "platform/engine/Engine.h"
#include "platform/engine/settings/Settings.h"

#include <algorithm>

namespace furrow {

namespace {
constexpr int kLastLevel = int(QualitySettings::kLevelNames.size()) - 1;
}

QualitySettings::QualitySettings(Engine& engine) : log_(engine.log()), settings_(engine.Service<Settings>()) {}

int QualitySettings::GetQualityLevel() const {
    if (level_) return *level_;
    return settings_.GetInt("quality.level", kDefaultLevel, 0, kLastLevel);
}

void QualitySettings::SetQualityLevel(int index) {
    // With six presets the range is 0 to 5, so 9 becomes 5 and -1 becomes 0.
    const int clamped = std::clamp(index, 0, kLastLevel);
    if (clamped != index)
        log_.Warning("QualitySettings: level " + std::to_string(index) + " does not exist; using " +
                     std::to_string(clamped));
    level_ = clamped;
}

int QualitySettings::antiAliasing() const {
    if (antiAliasing_) return *antiAliasing_;
    const int samples = settings_.GetInt("quality.antiAliasing", 0);
    if (IsSampleCount(samples)) return samples;
    settings_.ReportIgnored("quality.antiAliasing", samples, "0, 2, 4 or 8 samples", "the default 0");
    return 0;
}

void QualitySettings::SetAntiAliasing(int samples) {
    if (!IsSampleCount(samples)) {
        log_.Warning("QualitySettings: anti-aliasing takes 0, 2, 4 or 8 samples, not " + std::to_string(samples));
        // The earlier choice survives, unlike a bad level, which is replaced by the nearest.
        return;
    }
    antiAliasing_ = samples;
}

}  // namespace furrow
