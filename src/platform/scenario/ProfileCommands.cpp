/*
 * Lets a script write preferences and check them. Each handler works on the store of the session's
 * current Engine. The kind and value words of a line become a PrefValue, a variant whose held type
 * is the kind, and Stored brings an existing entry into the same form, so the two can be compared
 * and described alike. The readers report a bad word themselves and return nothing, and the
 * handlers then leave without touching the store.
 */
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scenario/CommandTable.h"
#include "platform/scenario/CommandWords.h"
#include "platform/scenario/ScenarioSession.h"
#include "platform/scenario/ScriptValues.h"
#include "platform/text/Quoted.h"

#include <limits>

namespace furrow {

namespace {

// Gives back the same words ReadKind accepts, so a failure message names a kind the way a script
// would write it.
const char* KindName(PrefKind kind) {
    switch (kind) {
    case PrefKind::Int: return "int";
    case PrefKind::Float: return "float";
    case PrefKind::String: return "string";
    }
    return "?";
}

std::optional<PrefKind> ReadKind(ScenarioSession& session, const std::string& word) {
    if (word == "int") return PrefKind::Int;
    if (word == "float") return PrefKind::Float;
    if (word == "string") return PrefKind::String;
    session.Error(Quoted(word) + " is not a preference kind (int, float or string)");
    return std::nullopt;
}

// The value a script writes, of the kind it names.
std::optional<PrefValue> ReadPrefValue(ScenarioSession& session, PrefKind kind, const std::string& word) {
    switch (kind) {
    case PrefKind::Int:
        // The bounds are those of int32_t because the result is narrowed to it for the variant.
        if (auto v =
                ReadInteger(session, word, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()))
            return PrefValue(int32_t(*v));
        return std::nullopt;
    case PrefKind::Float:
        if (auto v = ReadNumber(session, word)) return PrefValue(float(*v));
        return std::nullopt;
    case PrefKind::String: return PrefValue(word);
    }
    return std::nullopt;
}

std::string Describe(const std::string& key, const PrefValue& value) {
    const PrefKind kind = KindOfValue(value);
    std::string text = std::string(KindName(kind)) + " " + key + " = ";
    switch (kind) {
    case PrefKind::Int: return text + std::to_string(std::get<int32_t>(value));
    case PrefKind::Float: return text + FormatNumber(std::get<float>(value));
    case PrefKind::String: return text + Quoted(std::get<std::string>(value));
    }
    return text;
}

// Asks for the kind first because each kind has its own getter. An empty result means the key does
// not exist, which keeps a missing key apart from one that holds 0.
std::optional<PrefValue> Stored(const PreferenceStore& store, const std::string& key) {
    const std::optional<PrefKind> kind = store.KindOf(key);
    if (!kind) return std::nullopt;
    switch (*kind) {
    case PrefKind::Int: return PrefValue(store.GetInt(key));
    case PrefKind::Float: return PrefValue(store.GetFloat(key));
    case PrefKind::String: return PrefValue(store.GetString(key));
    }
    return std::nullopt;
}

void SetPref(ScenarioSession& session, const CommandArgs& args) {
    const std::optional<PrefKind> kind = ReadKind(session, args[0]);
    // A bad kind skips reading the value, so the line reports one error and not two.
    const std::optional<PrefValue> value = kind ? ReadPrefValue(session, *kind, args[2]) : std::nullopt;
    if (!value) return;
    PreferenceStore& store = session.engine().prefs();
    // The variant's held type picks the setter. `v` arrives as a const reference, so its type is
    // decayed before the comparison; without that no branch but the string one would match.
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int32_t>) store.SetInt(args[1], v);
            else if constexpr (std::is_same_v<V, float>) store.SetFloat(args[1], v);
            else store.SetString(args[1], v);
        },
        *value);
}

void ExpectPref(ScenarioSession& session, const CommandArgs& args) {
    const std::optional<PrefKind> kind = ReadKind(session, args[0]);
    const std::optional<PrefValue> expected = kind ? ReadPrefValue(session, *kind, args[2]) : std::nullopt;
    if (!expected) return;
    const std::optional<PrefValue> stored = Stored(session.engine().prefs(), args[1]);
    // Kinds must agree before values are looked at: an int 3 does not satisfy an expected float 3.
    bool same = stored && stored->index() == expected->index();
    // Floats get the scripts' margin, so a stored 0.50005 meets an expected 0.5. Ints and strings
    // must match exactly.
    if (same && *kind == PrefKind::Float) same = NearlyEqual(std::get<float>(*stored), std::get<float>(*expected));
    else if (same) same = *stored == *expected;
    session.Check(same, Describe(args[1], *expected), stored ? Describe(args[1], *stored) : "no key " + args[1]);
}

void ExpectNoPref(ScenarioSession& session, const CommandArgs& args) {
    const std::optional<PrefValue> stored = Stored(session.engine().prefs(), args[0]);
    // The empty text is for the passing case, where Check does not use it.
    session.Check(!stored, "no key " + args[0], stored ? Describe(args[0], *stored) : "");
}

void AddProfileCommands(CommandTable& table) {
    table.Add({"set pref", "set pref int|float|string KEY VALUE", 3, 3, SetPref});
    table.Add({"expect pref", "expect pref int|float|string KEY VALUE", 3, 3, ExpectPref});
    table.Add({"expect no-pref", "expect no-pref KEY", 1, 1, ExpectNoPref});
}

}  // namespace

const CommandFamily kProfileCommands(AddProfileCommands);

}  // namespace furrow
