/*
 * Carries out one player input on the engine and converts it to and from the JSON array a
 * recording keeps. Apply picks a helper by kind, and each helper looks for its target at that
 * moment; finding none, it logs the miss and returns, so the run goes on. ToJson and FromJson
 * share one layout, and the words KindName gives must stay the same as those FromJson compares
 * with, or a saved input would not load.
 */
#include "autopilot/InputEvent.h"

#include "platform/engine/Engine.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/settings/DataFiles.h"
#include "platform/engine/ui/Button.h"
#include "platform/sdk/FullScreenAdDisplay.h"
#include "platform/text/Quoted.h"
#include "platform/vehicles/MobileButtonPanel.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace furrow {

namespace {

const char* KindName(InputEvent::Kind kind) {
    switch (kind) {
    case InputEvent::Kind::Control: return "control";
    case InputEvent::Kind::Click: return "click";
    case InputEvent::Kind::Key: return "key";
    case InputEvent::Kind::Touch: return "touch";
    case InputEvent::Kind::CloseAd: return "closeAd";
    }
    // Reached only by a value outside the enum, since each kind has its case above.
    return "control";
}

void PressControl(Engine& engine, const std::string& name, bool down) {
    const std::optional<DriveControl> control = DriveControlFromName(name);
    // An unknown name and a control that is not shown both end as null here, so one log line
    // covers both.
    MobileDriveButton* button = control ? MobileButtonPanel::FindShownControl(engine, *control) : nullptr;
    if (button == nullptr) {
        engine.log().Info("Input: no shown " + Quoted(name) + " control; the touch is skipped");
        return;
    }
    button->SetPressed(down);
}

// The first button at the path that takes the tap, as the one under the finger.
void Tap(Engine& engine, const std::string& path) {
    // Several objects can share a path. Those without a Button, and buttons whose Click answers
    // false, are passed over.
    for (GameObject* object : engine.ObjectsAtPath(path))
        if (Button* button = object->GetComponent<Button>(); button != nullptr && button->Click()) return;
    engine.log().Info("Input: no shown button at " + Quoted(path) + "; the tap is skipped");
}

void PressKey(Engine& engine, const std::string& name, bool down) {
    const std::optional<KeyCode> key = KeyFromName(name);
    if (!key) {
        engine.log().Info("Input: no key named " + Quoted(name) + "; skipped");
        return;
    }
    if (down) engine.input().Press(*key);
    else engine.input().Release(*key);
}

// As the window's close button does: an ad that cannot be closed yet (or none
// on screen) stays as it is.
void CloseAd(Engine& engine) {
    if (!engine.Service<FullScreenAdDisplay>().CloseByPlayer())
        engine.log().Info("Input: no full-screen ad to close; skipped");
}

}  // namespace

void InputEvent::Apply(Engine& engine) const {
    switch (kind) {
    case Kind::Control: PressControl(engine, name, down); break;
    case Kind::Click: Tap(engine, name); break;
    case Kind::Key: PressKey(engine, name, down); break;
    // A touch presses nothing, so there is nothing to apply.
    case Kind::Touch: break;
    case Kind::CloseAd: CloseAd(engine); break;
    }
}

nlohmann::json InputEvent::ToJson() const {
    // The braces make an array, as the elements are not all name and value pairs: a gas press at
    // frame 120 becomes [120, "control", "gas", true], while a tap has three elements.
    nlohmann::json json = {frame, KindName(kind), name};
    if (kind == Kind::Control || kind == Kind::Key) json.push_back(down);
    return json;
}

// When this returns false, the event is as it was: the shape is checked first, and the kind is
// written only on a match.
bool InputEvent::FromJson(const nlohmann::json& json, InputEvent& event) {
    // A frame past an int is refused, never cut to fit.
    if (!json.is_array() || json.size() < 3 || json.size() > 4 ||
        !WholeNumberIn(json[0], 0, std::numeric_limits<int>::max()) || !json[1].is_string() || !json[2].is_string())
        return false;
    const std::string kind = json[1];
    if (kind == "control") event.kind = Kind::Control;
    else if (kind == "click") event.kind = Kind::Click;
    else if (kind == "key") event.kind = Kind::Key;
    else if (kind == "touch") event.kind = Kind::Touch;
    else if (kind == "closeAd") event.kind = Kind::CloseAd;
    else return false;
    event.frame = json[0].get<int>();
    event.name = json[2];
    const bool held = event.kind == Kind::Control || event.kind == Kind::Key;
    // A control or key without a boolean in fourth place reads as let go, so [5, "key", "Escape"]
    // gives false. The other kinds get true whatever is stored.
    event.down = !held || (json.size() > 3 && json[3].is_boolean() && json[3].get<bool>());
    return true;
}

std::string ObjectPath(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* up = object.parent(); up != nullptr; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

}  // namespace furrow
