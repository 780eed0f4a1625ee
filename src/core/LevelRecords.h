#pragma once

#include "core/Medal.h"

#include <optional>
#include <string>

namespace furrow {

class Engine;
class PreferenceStore;

// A level's record: the best time of a run finished without the helper and the
// best medal earned, in profile keys of their own ("BestTime3", "BestMedal3"),
// and the best run's ghost track as a file in the records folder (the setting
// "paths.records"; none when it is not set).
namespace LevelRecords {

std::string BestTimeKey(int level);
std::string BestMedalKey(int level);

std::optional<float> BestTime(const PreferenceStore& prefs, int level);
Medal BestMedal(const PreferenceStore& prefs, int level);
// Keeps `seconds` as the best time and raises the best medal to `medal`.
void Keep(PreferenceStore& prefs, int level, float seconds, Medal medal);

// The ghost file of a level, or empty when there is no records folder.
std::string GhostFile(Engine& engine, int level);
// Whether the ghost of the best run is shown (the setting "records.ghost").
bool GhostShown(Engine& engine);

}  // namespace LevelRecords

}  // namespace furrow
