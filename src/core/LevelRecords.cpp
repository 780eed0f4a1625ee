/*
 * Maps a level number to its profile keys and its ghost file, and reads and writes the records
 * kept there. Keep stores the time without comparing it, so the caller decides whether it beats
 * BestTime, while the medal is only ever raised.
 */
#include "core/LevelRecords.h"

#include "platform/engine/Engine.h"
#include "platform/engine/settings/Settings.h"
#include "platform/prefs/PreferenceStore.h"

#include <algorithm>

namespace furrow {

std::string LevelRecords::BestTimeKey(int level) { return "BestTime" + std::to_string(level); }

std::string LevelRecords::BestMedalKey(int level) { return "BestMedal" + std::to_string(level); }

std::optional<float> LevelRecords::BestTime(const PreferenceStore& prefs, int level) {
    const std::string key = BestTimeKey(level);
    if (!prefs.HasKey(key)) return std::nullopt;
    const float seconds = prefs.GetFloat(key, 0);
    // A time that no run can have is no record.
    return seconds > 0 ? std::optional<float>(seconds) : std::nullopt;
}

Medal LevelRecords::BestMedal(const PreferenceStore& prefs, int level) {
    // Clamped before the cast, so a stored number above Gold reads as Gold and a negative one as
    // 0, the same as a missing key.
    return Medal(std::clamp(prefs.GetInt(BestMedalKey(level), 0), 0, int(Medal::Gold)));
}

void LevelRecords::Keep(PreferenceStore& prefs, int level, float seconds, Medal medal) {
    prefs.SetFloat(BestTimeKey(level), seconds);
    if (medal > BestMedal(prefs, level)) prefs.SetInt(BestMedalKey(level), int(medal));
}

std::string LevelRecords::GhostFile(Engine& engine, int level) {
    const std::string folder = engine.Service<Settings>().GetString("paths.records");
    // A folder "records" and level 3 give "records/level-3-ghost.json".
    return folder.empty() ? std::string() : folder + "/level-" + std::to_string(level) + "-ghost.json";
}

bool LevelRecords::GhostShown(Engine& engine) { return engine.Service<Settings>().GetBool("records.ghost", true); }

}  // namespace furrow
