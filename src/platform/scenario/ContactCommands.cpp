#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/scenario/CommandTable.h"
#include "platform/scenario/CommandWords.h"
#include "platform/scenario/ScenarioSession.h"

#include <limits>

namespace furrow {

namespace {

// The collider that stands for the object at `word` as the other party.
Collider* ColliderOf(ScenarioSession& session, const std::string& word, const Target& target) {
    auto* collider = dynamic_cast<Collider*>(target.component);
    if (!collider) collider = target.object->GetComponent<Collider>();
    if (!collider) session.Error(target.object->name() + " (" + word + ") has no collider");
    return collider;
}

// One trigger-enter, as physics delivers it in a fixed step.
void DeliverTouch(Engine& engine, GameObject& touched, Collider& other) {
    engine.SendToComponents(touched, "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(other); });
}

void Touch(ScenarioSession& session, const CommandArgs& args) {
    Target touched, other;
    if (!ReadActiveTarget(session, args[0], touched) || !ReadActiveTarget(session, args[1], other)) return;
    if (Collider* collider = ColliderOf(session, args[1], other))
        DeliverTouch(session.engine(), *touched.object, *collider);
}

// Each object carrying the tag when the line starts touches the target, one
// frame after each; one that stopped being active meanwhile is skipped. The
// line ends early, with a note, when the target stops being active: a field
// that finishes may well hide it.
void TouchAll(ScenarioSession& session, const CommandArgs& args) {
    Target touched;
    if (!ReadActiveTarget(session, args[0], touched)) return;
    if (!args[1].starts_with("tag:")) {
        session.Error("touch-all takes its touching objects as tag:TAG, not " + args[1]);
        return;
    }
    const std::string tag = args[1].substr(4);
    std::optional<std::int64_t> limit;
    if (args.size() > 2 && !(limit = ReadInteger(session, args[2], 0, std::numeric_limits<int>::max()))) return;

    Engine& engine = session.engine();
    std::vector<Ref<GameObject>> touching;
    for (GameObject* go : engine.FindGameObjectsWithTag(tag)) {
        if (limit && std::int64_t(touching.size()) >= *limit) break;
        touching.emplace_back(go);
    }

    const Ref<GameObject> target(touched.object);
    std::size_t delivered = 0;
    for (const Ref<GameObject>& ref : touching) {
        GameObject* go = ref.get();
        if (!go || !go->activeInHierarchy()) continue;
        if (!target || !target->activeInHierarchy()) {
            session.Note(args[0] + " stopped being active after " + std::to_string(delivered) + " of " +
                         std::to_string(touching.size()) + " touches; the rest are not delivered");
            return;
        }
        Collider* collider = go->GetComponent<Collider>();
        if (!collider) {
            session.Error(go->name() + " (tagged " + tag + ") has no collider");
            return;
        }
        DeliverTouch(engine, *target, *collider);
        ++delivered;
        session.RunFrames(1);
    }
    if (limit && std::int64_t(touching.size()) < *limit)
        session.Note("only " + std::to_string(touching.size()) + " active objects were tagged " + tag + ", not " +
                     args[2]);
}

void AddContactCommands(CommandTable& table) {
    table.Add({"touch", "touch TARGET OTHER", 2, 2, Touch});
    table.Add({"touch-all", "touch-all TARGET tag:TAG [N]", 2, 3, TouchAll});
}

}  // namespace

const CommandFamily kContactCommands(AddContactCommands);

}  // namespace furrow
