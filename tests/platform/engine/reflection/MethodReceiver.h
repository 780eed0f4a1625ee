#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"

#include <string>
#include <vector>

namespace furrow::test {

// A component whose registered methods write each call, with its argument,
// to its journal: "MethodReceiver.Ping", "Add(3)", "Say(hi)", "Hide" (which
// also deactivates its object).
class MethodReceiver : public Component {
    FURROW_COMPONENT(MethodReceiver)
public:
    void Ping() { calls.push_back(std::string(TypeName()) + ".Ping"); }
    void Add(int n) { calls.push_back("Add(" + std::to_string(n) + ")"); }
    void Say(const std::string& text) { calls.push_back("Say(" + text + ")"); }
    void Hide() {
        calls.push_back("Hide");
        gameObject().SetActive(false);
    }

    std::vector<std::string> calls;
};

// Another type, so bindings that name a component type can be told apart.
class OtherReceiver : public MethodReceiver {
    FURROW_COMPONENT(OtherReceiver)
};

}  // namespace furrow::test
