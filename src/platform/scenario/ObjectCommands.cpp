/*
 * Lets a script act on scene objects: tap a button, call a method, switch objects on or off, move
 * them and write fields. A handler resolves its target first and returns if that failed, since the
 * reader has reported it. Only the sweep asks for frames; after the other commands, it is up to
 * later lines to let the game run on.
 */
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ModalPanel.h"
#include "platform/scenario/CommandTable.h"
#include "platform/scenario/CommandWords.h"
#include "platform/scenario/ScenarioSession.h"
#include "platform/scenario/TargetMembers.h"
#include "platform/text/Expected.h"

#include <cmath>
#include <limits>

namespace furrow {

namespace {

// A hidden or non-interactable button, or one under a dialog, ignores the tap,
// as it would for a player.
void Click(ScenarioSession& session, const CommandArgs& args) {
    Target target;
    if (!ReadTarget(session, args[0], target)) return;
    // A target may name the button itself; if it names the object or another component, the
    // object's first button is used.
    auto* button = dynamic_cast<Button*>(target.component);
    if (!button) button = target.object->GetComponent<Button>();
    if (!button) {
        session.Error("no button at " + args[0] + " (" + target.object->name() + ")");
        return;
    }
    // The dialog is given as the reason only if the button could otherwise be tapped. A hidden or
    // non-interactable one falls through to its own reason below, even under a dialog.
    if (const ModalPanel* modal = ModalPanel::Covering(button->gameObject(), session.engine());
        modal && button->clickable()) {
        session.Note("the button " + target.object->name() + " is under the dialog " + modal->gameObject().name() +
                     "; the tap is ignored");
        return;
    }
    // Click reports whether the tap was taken. An ignored tap is a note and not an error, because
    // a script may tap such a button on purpose.
    if (button->Click()) return;
    const char* why = button->isActiveAndEnabled() ? "not interactable" : "hidden";
    session.Note("the button " + target.object->name() + " is " + why + "; the tap is ignored");
}

void Call(ScenarioSession& session, const CommandArgs& args) {
    Target target;
    if (!ReadTarget(session, args[0], target)) return;
    // The target may carry several components, so the method's name decides which of them receives
    // the call.
    const Expected<Component*> component = ComponentWithMethod(target, args[1]);
    if (!component) {
        session.Error(component.error());
        return;
    }
    // Given as written, the argument becomes what the method takes: a text
    // method gets "007" as "007", an int method gets 7.
    const MethodArgument argument = args.size() > 2 ? MethodArgument(args[2]) : MethodArgument();
    if (const Expected<> called = TypeRegistry::Of(**component)->Call(**component, args[1], argument); !called)
        session.Error(called.error());
}

// With every inactive ancestor, from the top down, as a button opening a panel would.
void Activate(ScenarioSession& session, const CommandArgs& args) {
    Target target;
    if (!ReadTarget(session, args[0], target)) return;
    // Collected from the target upwards and switched on in reverse. With Panel and its child
    // Button both off, the list is Button, Panel, and Panel is activated first. Refs are held
    // because SetActive can run game code that destroys an object still waiting in the list.
    std::vector<Ref<GameObject>> inactive;
    for (GameObject* go = target.object; go; go = go->parent())
        if (!go->activeSelf()) inactive.emplace_back(go);
    for (auto it = inactive.rbegin(); it != inactive.rend(); ++it)
        if (GameObject* go = it->get()) go->SetActive(true);
}

void Deactivate(ScenarioSession& session, const CommandArgs& args) {
    Target target;
    if (ReadTarget(session, args[0], target)) target.object->SetActive(false);
}

void Teleport(ScenarioSession& session, const CommandArgs& args) {
    Target target;
    if (!ReadTarget(session, args[0], target)) return;
    // All the numbers, the yaw included, are read before the object is touched, so a bad word
    // leaves it where it was.
    double xyz[3];
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> v = ReadNumber(session, args[std::size_t(i) + 1]);
        if (!v) return;
        xyz[i] = *v;
    }
    std::optional<double> yaw;
    if (args.size() > 4 && !(yaw = ReadNumber(session, args[4]))) return;
    Transform& transform = target.object->transform();
    transform.SetPosition(Vector3{float(xyz[0]), float(xyz[1]), float(xyz[2])});
    if (yaw) {
        // Only the turn about the vertical axis is replaced; the other two angles are written back
        // as they were read.
        Vector3 euler = transform.eulerAngles();
        euler.y = float(*yaw);
        transform.SetEulerAngles(euler);
    }
}

// A straight line at the object's own height, one step a frame, so physics
// sees every position on the way.
void Sweep(ScenarioSession& session, const CommandArgs& args) {
    Target target;
    if (!ReadActiveTarget(session, args[0], target)) return;
    const std::optional<double> x = ReadNumber(session, args[1]);
    // Each word is read only if the one before it was good, so a line with several bad words
    // reports the first and stops.
    const std::optional<double> z = x ? ReadNumber(session, args[2]) : std::nullopt;
    const std::optional<double> seconds = z ? ReadSeconds(session, args[3]) : std::nullopt;
    const std::optional<int> frames = seconds ? session.FramesIn(*seconds, 1) : std::nullopt;
    if (!frames) return;
    // The frames run game code that may destroy the object, so it is held through a Ref and tested
    // before each step.
    const Ref<GameObject> object(target.object);
    const Vector3 from = target.object->transform().position();
    const Vector3 to{float(*x), from.y, float(*z)};
    for (int i = 1; i <= *frames; ++i) {
        if (!object) {
            session.Error(args[0] + " was destroyed during the sweep");
            return;
        }
        // Counting from 1 makes the last step land on the end point: four frames use 0.25, 0.5,
        // 0.75 and 1. Each position comes from the fixed start and end, so movement the game adds
        // in between is overwritten and does not build up.
        object->transform().SetPosition(Vector3::Lerp(from, to, float(i) / float(*frames)));
        session.RunFrames(1);
    }
}

void SetValue(ScenarioSession& session, const CommandArgs& args) {
    Target target;
    if (!ReadTarget(session, args[0], target)) return;
    const Expected<TargetValue> member = ValueAt(target, args[1]);
    if (!member) {
        session.Error(member.error());
        return;
    }
    // The error is prefixed with the member's shown name, so the message says which field refused
    // the text.
    if (const Expected<> set = member->value.SetText(args[2], session.engine()); !set)
        session.Error(member->shown + ": " + set.error());
}

void AddObjectCommands(CommandTable& table) {
    table.Add({"click", "click TARGET", 1, 1, Click});
    table.Add({"call", "call TARGET METHOD [ARG]", 2, 3, Call});
    table.Add({"activate", "activate TARGET", 1, 1, Activate});
    table.Add({"deactivate", "deactivate TARGET", 1, 1, Deactivate});
    table.Add({"teleport", "teleport TARGET X Y Z [YAW]", 4, 5, Teleport});
    table.Add({"sweep", "sweep TARGET X Z T", 4, 4, Sweep});
    table.Add({"set value", "set value TARGET FIELD VALUE", 3, 3, SetValue});
}

}  // namespace

const CommandFamily kObjectCommands(AddObjectCommands);

}  // namespace furrow
