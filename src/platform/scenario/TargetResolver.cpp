/*
 * Turns the text of a script target into an object and, where one is named, its component. Resolve
 * peels the trailing steps off the text, ResolveBase picks one lookup for what is left by its
 * prefix or punctuation, and the steps then move the result from there. The lookups by type, name,
 * path and button prefer an active match and fall back on the first inactive one. Nothing is
 * cached, so the same text can give another object once the scene has changed. Failures travel
 * back as text in Expected.
 */
#include "platform/scenario/TargetResolver.h"

#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/engine/ui/Button.h"
#include "platform/scenario/TargetMembers.h"
#include "platform/text/Expected.h"
#include "platform/text/NumberParser.h"
#include "platform/text/Quoted.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

namespace furrow {

namespace {

// Letters, digits and underscores, where a leading digit is accepted too. The lambda takes
// unsigned char because std::isalnum is undefined for negative char values, which bytes beyond
// ASCII can give.
bool IsIdentifier(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// A `/..` or `:Type` after the base of a target.
struct Step {
    bool toParent = false;
    // Stays empty when toParent is set; otherwise the type to look for on the object reached so
    // far.
    std::string componentType;
};

Expected<const TypeInfo*> FindType(std::string_view name) {
    if (const TypeInfo* type = TypeRegistry::Find(name)) return type;
    return Fail("no component type named " + std::string(name));
}

}  // namespace

Expected<Target> TargetResolver::Resolve(std::string_view text) const {
    // Peel the steps off the end, so the base may contain ':' (tag:, button:).
    std::vector<Step> steps;
    // With "a/b/..:Door" the first round takes off ":Door", the second "/..", and "a/b" is left as
    // the base. The steps now lie in the order Door, parent, the reverse of how they were written.
    std::string_view base = text;
    for (;;) {
        // The size test leaves a bare "/.." as the base, since there would be nothing before it to
        // take the parent of. The colon > 0 test below does the same for ":Type".
        if (base.size() > 3 && base.ends_with("/..")) {
            steps.push_back({true, {}});
            base.remove_suffix(3);
            continue;
        }
        const std::size_t colon = base.rfind(':');
        if (colon != std::string_view::npos && colon > 0 && IsIdentifier(base.substr(colon + 1))) {
            const std::string_view before = base.substr(0, colon);
            // In "tag:Enemy:Health" the last colon has "tag:Enemy" before it, so Health is a step.
            // In the "tag:Enemy" that remains, the colon belongs to the prefix and the peeling
            // ends.
            if (before != "tag" && before != "button") {
                steps.push_back({false, std::string(base.substr(colon + 1))});
                base = before;
                continue;
            }
        }
        break;
    }
    Expected<Target> resolved = ResolveBase(base);
    if (!resolved) return resolved;
    // A reference into resolved, so each step below changes the value that is returned at the end.
    Target& target = *resolved;
    // Backwards, to run the steps as written: "a/b/..:Door" must go to the parent first and look
    // for Door there.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (step->toParent) {
            GameObject* parent = target.object->parent();
            if (!parent) return Fail(target.object->name() + " has no parent");
            // The component belonged to the object just left, so it is cleared; a later ":Type"
            // step may set a new one.
            target = {parent, nullptr};
            continue;
        }
        // Looked up only for the error: a misspelt type is reported as unknown, not as a component
        // this object lacks.
        if (const Expected<const TypeInfo*> type = FindType(step->componentType); !type) return type.failure();
        Component* c = TypeRegistry::FindComponent(*target.object, step->componentType);
        if (!c) return Fail(target.object->name() + " has no " + step->componentType);
        target.component = c;
    }
    return resolved;
}

// The order of the tests matters. The prefixes come first, so "#a/b.c" is a name whatever it
// contains; a slash comes before a dot, so "Menu/v1.2" is a path and not a field of a type. A word
// with none of these marks is a component type.
Expected<Target> TargetResolver::ResolveBase(std::string_view text) const {
    if (text.starts_with("tag:")) return ResolveTag(text.substr(4));
    if (text.starts_with("button:")) return ResolveButton(text.substr(7));
    if (text.starts_with("#")) return ResolveName(text.substr(1));
    if (text.find('/') != std::string_view::npos) return ResolvePath(text);
    if (text.find('.') != std::string_view::npos) return ResolveField(text);
    return ResolveType(text);
}

Expected<Target> TargetResolver::ResolveType(std::string_view typeName) const {
    const Expected<const TypeInfo*> found = FindType(typeName);
    // A bare word is read as a type, so a script that means an object called Player is told to
    // write #Player.
    if (!found) return Fail(found.error() + " (an object by name is written #" + std::string(typeName) + ")");
    const TypeInfo* type = *found;
    Component* dormant = nullptr;  // not live: disabled, or on an inactive object
    for (const auto& go : engine_.objects()) {
        if (!go->alive()) continue;
        for (const auto& c : go->components()) {
            if (!c->alive() || !type->IsInstance(*c)) continue;
            if (c->isActiveAndEnabled()) return Target{go.get(), c.get()};
            // Only remembered, not returned, because an active component may still follow in a
            // later object.
            if (!dormant) dormant = c.get();
        }
    }
    if (!dormant) return Fail("there is no " + std::string(typeName));
    return Target{&dormant->gameObject(), dormant};
}

Expected<Target> TargetResolver::ResolveField(std::string_view text) const {
    const std::size_t dot = text.find('.');
    const std::string_view typeName = text.substr(0, dot);
    std::string_view field = text.substr(dot + 1);
    std::optional<std::uint64_t> index;
    std::string_view digits;
    if (const std::size_t open = field.find('['); open != std::string_view::npos) {
        // For "slots[2]" the bracket is at 5 and the size is 8, so 8 - 5 - 2 = 1 character, "2",
        // is taken. When the text ends at "[" the length wraps round to a huge value, substr cuts
        // it to the empty rest, and the test below refuses it.
        digits = field.substr(open + 1, field.size() - open - 2);
        if (!field.ends_with("]") || digits.empty() ||
            !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
            return Fail("cannot read the element index in " + Quoted(text));
        // Too many digits for any count is past the end of every list.
        index = ParseNumber<std::uint64_t>(digits).value_or(std::numeric_limits<std::uint64_t>::max());
        field = field.substr(0, open);
    }

    const Expected<Target> owner = ResolveType(typeName);
    if (!owner) return owner;
    // ResolveType sets the component whenever it succeeds, so it can be dereferenced here without
    // a test.
    FieldValue value = FindField(*owner->component, field);
    const std::string shown = std::string(typeName) + "." + std::string(field);
    if (!value) return Fail(std::string(typeName) + " has no field " + std::string(field));
    if (index) {
        if (!value.isList()) return Fail(shown + " is not a list");
        // Valid indexes run from 0 to size - 1, so an empty list refuses even [0]. The message
        // shows the digits as typed, because index may be the maximum that stands in for a number
        // too long to read.
        if (*index >= value.size())
            return Fail(shown + " has " + std::to_string(value.size()) + " elements, so [" + std::string(digits) +
                        "] is past its end");
        value = value[std::size_t(*index)];
    }
    const std::string named = index ? shown + "[" + std::to_string(*index) + "]" : shown;
    if (!value.type()->isReference())
        return Fail(named + " is not a reference to an object (it holds " + value.type()->name + ")");
    Object* referenced = value.Referenced();
    if (!referenced) return Fail(named + " refers to nothing");
    // A reference to an object names no component. Whatever else is referenced is cast to
    // Component unchecked, so a new kind of referable Object would need its own case before this
    // line.
    if (auto* object = dynamic_cast<GameObject*>(referenced)) return Target{object, nullptr};
    auto* component = static_cast<Component*>(referenced);
    return Target{&component->gameObject(), component};
}

Expected<Target> TargetResolver::ResolveName(std::string_view name) const {
    GameObject* found = nullptr;  // the first active one, else the first one
    for (const auto& go : engine_.objects()) {
        if (!go->alive() || go->name() != name) continue;
        if (go->activeInHierarchy()) {
            found = go.get();
            break;
        }
        if (!found) found = go.get();
    }
    if (!found) return Fail("no object named " + Quoted(name));
    return Target{found, nullptr};
}

Expected<Target> TargetResolver::ResolvePath(std::string_view path) const {
    GameObject* found = nullptr;  // the first active one, else the first one
    for (GameObject* go : engine_.ObjectsAtPath(path)) {
        if (go->activeInHierarchy()) {
            found = go;
            break;
        }
        if (!found) found = go;
    }
    if (!found) return Fail("no object at " + Quoted(path));
    return Target{found, nullptr};
}

Expected<Target> TargetResolver::ResolveTag(std::string_view tag) const {
    // The engine's answer is final: there is no second search for an inactive object here, unlike
    // the lookups by name and path.
    GameObject* found = engine_.FindWithTag(std::string(tag));
    if (!found) return Fail("no active object tagged " + Quoted(tag));
    return Target{found, nullptr};
}

Expected<Target> TargetResolver::ResolveButton(std::string_view method) const {
    const std::string name(method);
    Button* hidden = nullptr;
    for (const auto& go : engine_.objects()) {
        if (!go->alive()) continue;
        for (Button* button : go->GetComponents<Button>()) {
            if (!button->Calls(name)) continue;
            if (button->isActiveAndEnabled()) return Target{go.get(), button};
            // The first inactive match is kept in case no active button calls the method, so a
            // script can still reach a button on a closed screen.
            if (!hidden) hidden = button;
        }
    }
    if (!hidden) return Fail("no button calls " + name);
    return Target{&hidden->gameObject(), hidden};
}

}  // namespace furrow
