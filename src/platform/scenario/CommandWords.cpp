/*
 * Turns single words of a script line into numbers, times and scene objects. A reader that fails
 * has already put the error on the session, so its caller only has to stop. ReadActiveTarget
 * builds on ReadTarget and adds its own check once the lookup has succeeded.
 */
#include "platform/scenario/CommandWords.h"

#include "platform/engine/objects/GameObject.h"
#include "platform/scenario/ScenarioSession.h"
#include "platform/text/Expected.h"
#include "platform/text/NumberParser.h"
#include "platform/text/Quoted.h"

namespace furrow {

std::optional<double> ReadSeconds(ScenarioSession& session, const std::string& word) {
    std::optional<double> seconds = ParseSeconds(word);
    if (!seconds) session.Error(Quoted(word) + " is not a time (write 3.5, 3.5s, 30m or 25h)");
    return seconds;
}

std::optional<std::int64_t> ReadInteger(ScenarioSession& session, const std::string& word, std::int64_t min,
                                        std::int64_t max) {
    const Expected<std::int64_t> value = ParseWholeNumber(word, min, max);
    if (value) return *value;
    session.Error(Quoted(word) + " is not a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return std::nullopt;
}

std::optional<double> ReadNumber(ScenarioSession& session, const std::string& word) {
    std::optional<double> value = ParseNumber<double>(word);
    if (!value) session.Error(Quoted(word) + " is not a number");
    return value;
}

bool ReadTarget(ScenarioSession& session, const std::string& word, Target& target) {
    Expected<Target> resolved = TargetResolver(session.engine()).Resolve(word);
    if (!resolved) {
        session.Error(resolved.error());
        return false;
    }
    // Written only on success; after a failed lookup the caller's target is as it was.
    target = *resolved;
    return true;
}

bool ReadActiveTarget(ScenarioSession& session, const std::string& word, Target& target) {
    if (!ReadTarget(session, word, target)) return false;
    // By now `target` is filled in, even if the object turns out to be inactive, so a caller must
    // go by the result and not by the target's contents.
    if (target.object->activeInHierarchy()) return true;
    session.Error(target.object->name() + " (" + word + ") is not active");
    return false;
}

}  // namespace furrow
