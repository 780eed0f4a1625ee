#include "platform/scenario/TargetResolver.h"

#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/engine/ui/Button.h"
#include "platform/scenario/TargetMembers.h"
#include "platform/text/Quoted.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace furrow {

namespace {

bool IsIdentifier(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// A `/..` or `:Type` after the base of a target.
struct Step {
    bool toParent = false;
    std::string componentType;
};

const TypeInfo* FindType(std::string_view name, std::string& error) {
    const TypeInfo* type = TypeRegistry::Find(name);
    if (!type) error = "no component type named " + std::string(name);
    return type;
}

} // namespace

bool TargetResolver::Resolve(std::string_view text, Target& target, std::string& error) const {
    // Peel the steps off the end, so the base may contain ':' (tag:, button:).
    std::vector<Step> steps;
    std::string_view base = text;
    for (;;) {
        if (base.size() > 3 && base.ends_with("/..")) {
            steps.push_back({true, {}});
            base.remove_suffix(3);
            continue;
        }
        const std::size_t colon = base.rfind(':');
        if (colon != std::string_view::npos && colon > 0 && IsIdentifier(base.substr(colon + 1))) {
            const std::string_view before = base.substr(0, colon);
            if (before != "tag" && before != "button") {
                steps.push_back({false, std::string(base.substr(colon + 1))});
                base = before;
                continue;
            }
        }
        break;
    }
    target = {};
    if (!ResolveBase(base, target, error)) return false;

    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (step->toParent) {
            GameObject* parent = target.object->parent();
            if (!parent) {
                error = target.object->name() + " has no parent";
                return false;
            }
            target = {parent, nullptr};
            continue;
        }
        if (!FindType(step->componentType, error)) return false;
        Component* c = TypeRegistry::FindComponent(*target.object, step->componentType);
        if (!c) {
            error = target.object->name() + " has no " + step->componentType;
            return false;
        }
        target.component = c;
    }
    return true;
}

bool TargetResolver::ResolveBase(std::string_view text, Target& target, std::string& error) const {
    if (text.starts_with("tag:")) return ResolveTag(text.substr(4), target, error);
    if (text.starts_with("button:")) return ResolveButton(text.substr(7), target, error);
    if (text.starts_with("#")) return ResolveName(text.substr(1), target, error);
    if (text.find('/') != std::string_view::npos) return ResolvePath(text, target, error);
    if (text.find('.') != std::string_view::npos) return ResolveField(text, target, error);
    return ResolveType(text, target, error);
}

bool TargetResolver::ResolveType(std::string_view typeName, Target& target, std::string& error) const {
    const TypeInfo* type = FindType(typeName, error);
    if (!type) {
        error += " (an object by name is written #" + std::string(typeName) + ")";
        return false;
    }
    Component* dormant = nullptr;  // not live: disabled, or on an inactive object
    for (const auto& go : engine_.objects()) {
        if (!go->alive()) continue;
        for (const auto& c : go->components()) {
            if (!c->alive() || !type->IsInstance(*c)) continue;
            if (c->isActiveAndEnabled()) {
                target = {go.get(), c.get()};
                return true;
            }
            if (!dormant) dormant = c.get();
        }
    }
    if (!dormant) {
        error = "there is no " + std::string(typeName);
        return false;
    }
    target = {&dormant->gameObject(), dormant};
    return true;
}

bool TargetResolver::ResolveField(std::string_view text, Target& target, std::string& error) const {
    const std::size_t dot = text.find('.');
    const std::string_view typeName = text.substr(0, dot);
    std::string_view field = text.substr(dot + 1);
    std::optional<std::size_t> index;
    if (const std::size_t open = field.find('['); open != std::string_view::npos) {
        const std::string_view digits = field.substr(open + 1, field.size() - open - 2);
        if (!field.ends_with("]") || digits.empty() ||
            !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); })) {
            error = "cannot read the element index in " + Quoted(text);
            return false;
        }
        index = std::stoul(std::string(digits));
        field = field.substr(0, open);
    }

    Target owner;
    if (!ResolveType(typeName, owner, error)) return false;
    FieldValue value = FindField(*owner.component, field);
    const std::string shown = std::string(typeName) + "." + std::string(field);
    if (!value) {
        error = std::string(typeName) + " has no field " + std::string(field);
        return false;
    }
    if (index) {
        if (!value.isList()) {
            error = shown + " is not a list";
            return false;
        }
        if (*index >= value.size()) {
            error = shown + " has " + std::to_string(value.size()) + " elements, so [" + std::to_string(*index) +
                    "] is past its end";
            return false;
        }
        value = value[*index];
    }
    const std::string named = index ? shown + "[" + std::to_string(*index) + "]" : shown;
    if (!value.type()->isReference()) {
        error = named + " is not a reference to an object (it holds " + value.type()->name + ")";
        return false;
    }
    Object* referenced = value.Referenced();
    if (!referenced) {
        error = named + " refers to nothing";
        return false;
    }
    if (auto* object = dynamic_cast<GameObject*>(referenced)) {
        target = {object, nullptr};
    } else {
        auto* component = static_cast<Component*>(referenced);
        target = {&component->gameObject(), component};
    }
    return true;
}

bool TargetResolver::ResolveName(std::string_view name, Target& target, std::string& error) const {
    GameObject* found = nullptr;  // the first active one, else the first one
    for (const auto& go : engine_.objects()) {
        if (!go->alive() || go->name() != name) continue;
        if (go->activeInHierarchy()) {
            found = go.get();
            break;
        }
        if (!found) found = go.get();
    }
    if (!found) {
        error = "no object named " + Quoted(name);
        return false;
    }
    target = {found, nullptr};
    return true;
}

bool TargetResolver::ResolvePath(std::string_view path, Target& target, std::string& error) const {
    GameObject* found = nullptr;  // the first active one, else the first one
    for (GameObject* go : engine_.ObjectsAtPath(path)) {
        if (go->activeInHierarchy()) {
            found = go;
            break;
        }
        if (!found) found = go;
    }
    if (!found) {
        error = "no object at " + Quoted(path);
        return false;
    }
    target = {found, nullptr};
    return true;
}

bool TargetResolver::ResolveTag(std::string_view tag, Target& target, std::string& error) const {
    GameObject* found = engine_.FindWithTag(std::string(tag));
    if (!found) {
        error = "no active object tagged " + Quoted(tag);
        return false;
    }
    target = {found, nullptr};
    return true;
}

bool TargetResolver::ResolveButton(std::string_view method, Target& target, std::string& error) const {
    const std::string name(method);
    Button* hidden = nullptr;
    for (const auto& go : engine_.objects()) {
        if (!go->alive()) continue;
        for (Button* button : go->GetComponents<Button>()) {
            if (!button->Calls(name)) continue;
            if (button->isActiveAndEnabled()) {
                target = {go.get(), button};
                return true;
            }
            if (!hidden) hidden = button;
        }
    }
    if (!hidden) {
        error = "no button calls " + name;
        return false;
    }
    target = {&hidden->gameObject(), hidden};
    return true;
}

} // namespace furrow
