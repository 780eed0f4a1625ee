/*
 * Checks the state of the running game against what a script line states, from the active scene to
 * labels, field values, log lines and sounds. A handler reads its words, fetches the current state
 * from the session or its engine, and hands Check a verdict with the expected and the found state
 * as text. A word that cannot be used is an error and ends the line before Check is reached.
 * Handlers index their arguments without a size test and rely on the counts given at registration.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/scenario/CommandTable.h"
#include "platform/scenario/CommandWords.h"
#include "platform/scenario/ScenarioSession.h"
#include "platform/scenario/ScriptValues.h"
#include "platform/scenario/TargetMembers.h"
#include "platform/text/Expected.h"
#include "platform/text/NumberParser.h"
#include "platform/text/Quoted.h"

#include <algorithm>
#include <limits>

namespace furrow {

namespace {

// The component of type T at the target: the one it names, else the first on its object.
template <class T>
T* WidgetAt(ScenarioSession& session, const std::string& word, const char* what) {
    // A null result means the error has been reported, so callers just return without a check.
    Target target;
    if (!ReadTarget(session, word, target)) return nullptr;
    auto* widget = dynamic_cast<T*>(target.component);
    if (!widget) widget = target.object->GetComponent<T>();
    if (!widget) session.Error(std::string("no ") + what + " at " + word + " (" + target.object->name() + ")");
    return widget;
}

// Texts, flags and references compare exactly: "007" is not "7".
bool ComparesAsText(const ValueType& type) {
    // A list is judged by its element type: a list of ints takes the numeric way, a list of
    // strings the exact one.
    const ValueType& compared = type.kind == ValueKind::List ? *type.element : type;
    switch (compared.kind) {
    case ValueKind::Int:
    case ValueKind::Float:
    case ValueKind::Enum:
    case ValueKind::Vector2:
    case ValueKind::Vector3:
    case ValueKind::Vector4:
    case ValueKind::Color:
    case ValueKind::Quaternion: return false;
    default: return true;
    }
}

// Numbers inside vectors and lists compare within the margin, the words
// between them exactly.
bool NumberTextsMatch(const std::string& got, const std::string& expected) {
    // Begins with one empty part, so an empty text still gives one part, and "1,,2" gives three
    // with the middle one empty.
    auto split = [](const std::string& text) {
        std::vector<std::string> parts(1);
        for (char c : text) {
            if (c == ',' || c == ';') parts.emplace_back();
            else parts.back() += c;
        }
        return parts;
    };
    const std::vector<std::string> a = split(got), b = split(expected);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::optional<double> x = ParseNumber<double>(a[i]), y = ParseNumber<double>(b[i]);
        // Two parts that both read as numbers compare within the margin, otherwise their
        // characters must be equal. So "1.0,abc" matches "1,abc": 1.0 and 1 compare as numbers,
        // abc as text.
        if (x && y ? !NearlyEqual(*x, *y) : a[i] != b[i]) return false;
    }
    return true;
}

void ExpectScene(ScenarioSession& session, const CommandArgs& args) {
    const std::string& active = session.engine().scenes().activeScene().name;
    // An empty scene name is shown as "no scene", so the message does not end in a blank.
    session.Check(active == args[0], "scene " + args[0], active.empty() ? "no scene" : "scene " + active);
}

void ExpectActive(ScenarioSession& session, const std::string& word, bool active) {
    Target target;
    if (!ReadTarget(session, word, target)) return;
    // The state counts the ancestors too: an object switched on under a parent that is off is
    // inactive here.
    const bool is = target.object->activeInHierarchy();
    auto state = [&](bool a) { return target.object->name() + (a ? " active" : " inactive"); };
    session.Check(is == active, state(active), state(is));
}

void ExpectText(ScenarioSession& session, const CommandArgs& args) {
    // The label has to match in full and exactly; part of its text is not enough.
    if (Text* text = WidgetAt<Text>(session, args[0], "text label"))
        session.Check(text->text() == args[1], "text " + Quoted(args[1]), "text " + Quoted(text->text()));
}

void ExpectInteractable(ScenarioSession& session, const std::string& word, bool interactable) {
    Button* button = WidgetAt<Button>(session, word, "button");
    if (!button) return;
    auto state = [&](bool i) { return button->gameObject().name() + (i ? " interactable" : " not interactable"); };
    session.Check(button->interactable() == interactable, state(interactable), state(button->interactable()));
}

void ExpectValue(ScenarioSession& session, const CommandArgs& args) {
    Target target;
    if (!ReadTarget(session, args[0], target)) return;
    const Expected<TargetValue> member = ValueAt(target, args[1]);
    if (!member) {
        session.Error(member.error());
        return;
    }
    const FieldValue& value = member->value;
    const std::string& shown = member->shown;
    const std::string got = shown + " = " + value.ToText();
    const std::optional<double> number = value.ToNumber();
    // The third word is tried as a range before the field's type is looked at. A value that gives
    // no number is then an error of the line, not a failed check.
    if (const std::optional<NumberRange> range = ParseRange(args[2])) {
        if (!number) {
            session.Error(shown + " is a " + value.type()->name + ", not a number to compare with a range");
            return;
        }
        session.Check(range->Contains(*number), shown + " in " + args[2], got);
        return;
    }
    bool same = false;
    // Text-like values are settled here and never reach the number parsing below, which would let
    // "007" pass for "7".
    if (ComparesAsText(*value.type())) {
        same = value.ToText() == args[2];
    } else {
        // An enum compares by its name or its number.
        const std::optional<double> expectedNumber = ParseNumber<double>(args[2]);
        // One number on each side compares within the margin, so 0.5 meets "0.50". If either side
        // gives none, the texts are compared part by part: for an enum expected as Red,
        // expectedNumber is empty and the names themselves must be equal.
        same = number && expectedNumber ? NearlyEqual(*number, *expectedNumber)
                                        : NumberTextsMatch(value.ToText(), args[2]);
    }
    session.Check(same, shown + " = " + args[2], got);
}

void ExpectTimescale(ScenarioSession& session, const CommandArgs& args) {
    const std::optional<double> expected = ReadNumber(session, args[0]);
    if (!expected) return;
    const float scale = session.engine().time().timeScale;
    // The scale is a float and the expected value a double, so an exact comparison would fail for
    // a value such as 0.1, which as a float is about 0.1000000015.
    session.Check(NearlyEqual(scale, *expected), "time scale " + args[0], "time scale " + FormatNumber(scale));
}

void ExpectLog(ScenarioSession& session, const CommandArgs& args) {
    // A line that is found becomes the point the next log checks start from, so a script has to
    // list its expected lines in the order they are written.
    session.Check(session.TakeLogLine(args[0]), "log line " + Quoted(args[0]),
                  "no such line after the last line an expect log found");
}

void ExpectNoLog(ScenarioSession& session, const CommandArgs& args) {
    // Searches from that same point, so what this covers depends on the `expect log` lines that
    // came before it.
    session.Check(!session.LogAfterMarkHas(args[0]), "no log line " + Quoted(args[0]),
                  "it was written after the last line an expect log found");
}

// Among the run's latest plays, as the window would have sounded them.
void ExpectSound(ScenarioSession& session, const std::string& clip, bool played) {
    // The found text below is chosen by `played` alone. That is right for a failed check, where
    // `found` is the opposite of `played`: an expected clip was not started, an unwanted one was.
    const bool found = session.engine().Service<Audio>().Played(clip);
    session.Check(found == played, (played ? "clip " : "no clip ") + Quoted(clip) + " started",
                  played ? "it was not started in this run" : "it was started in this run");
}

void ExpectCount(ScenarioSession& session, const CommandArgs& args) {
    if (!args[0].starts_with("tag:")) {
        session.Error("expect count counts tagged objects: write tag:TAG, not " + args[0]);
        return;
    }
    // Zero is allowed, so a script can state that no tagged object is left. Negative numbers are
    // refused, which keeps the casts to size_t below from wrapping round.
    const std::optional<std::int64_t> expected =
        ReadInteger(session, args[1], 0, std::numeric_limits<std::int64_t>::max());
    if (!expected) return;
    // Dropping four characters removes the "tag:" checked above: "tag:Coin" counts objects tagged
    // Coin.
    const std::size_t count = session.engine().CountWithTag(args[0].substr(4));
    auto shown = [&](std::size_t n) { return std::to_string(n) + " active objects tagged " + args[0].substr(4); };
    session.Check(count == std::size_t(*expected), shown(std::size_t(*expected)), shown(count));
}

void AddExpectCommands(CommandTable& table) {
    // Lets a command and its opposite share one function by fixing the flag at registration:
    // `expect active X` calls ExpectActive with "X" and true, `expect inactive X` with "X" and
    // false. Both values are captured by copy, because the returned function outlives this call.
    auto with = [](auto check, bool flag) {
        return [check, flag](ScenarioSession& s, const CommandArgs& args) { check(s, args[0], flag); };
    };
    table.Add({"expect scene", "expect scene NAME", 1, 1, ExpectScene});
    table.Add({"expect active", "expect active TARGET", 1, 1, with(ExpectActive, true)});
    table.Add({"expect inactive", "expect inactive TARGET", 1, 1, with(ExpectActive, false)});
    table.Add({"expect text", "expect text TARGET \"TEXT\"", 2, 2, ExpectText});
    table.Add({"expect interactable", "expect interactable TARGET", 1, 1, with(ExpectInteractable, true)});
    table.Add({"expect not-interactable", "expect not-interactable TARGET", 1, 1, with(ExpectInteractable, false)});
    table.Add({"expect value", "expect value TARGET FIELD VALUE|LO..HI", 3, 3, ExpectValue});
    table.Add({"expect timescale", "expect timescale V", 1, 1, ExpectTimescale});
    table.Add({"expect log", "expect log \"TEXT\"", 1, 1, ExpectLog});
    table.Add({"expect no-log", "expect no-log \"TEXT\"", 1, 1, ExpectNoLog});
    table.Add({"expect count", "expect count tag:TAG N", 2, 2, ExpectCount});
    table.Add({"expect sound", "expect sound \"CLIP\"", 1, 1, with(ExpectSound, true)});
    table.Add({"expect no-sound", "expect no-sound \"CLIP\"", 1, 1, with(ExpectSound, false)});
}

}  // namespace

const CommandFamily kExpectCommands(AddExpectCommands);

}  // namespace furrow
