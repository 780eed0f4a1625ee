#pragma once

#include "platform/scenario/TargetResolver.h"

#include <cstdint>
#include <optional>
#include <string>

namespace furrow {

class ScenarioSession;

// Readers for the words of a command. Each reports a word it cannot use as an
// error of the line and then gives nothing (or false).

std::optional<double> ReadSeconds(ScenarioSession& session, const std::string& word);
std::optional<std::int64_t> ReadInteger(ScenarioSession& session, const std::string& word, std::int64_t min,
                                        std::int64_t max);
std::optional<double> ReadNumber(ScenarioSession& session, const std::string& word);
bool ReadTarget(ScenarioSession& session, const std::string& word, Target& target);
// An object that must be active in the hierarchy (touch, sweep).
bool ReadActiveTarget(ScenarioSession& session, const std::string& word, Target& target);

}  // namespace furrow
