#pragma once

#include <string>
#include <string_view>

namespace furrow {

class Component;
class Engine;
class GameObject;

// What a script line names: an object, and the component when the target
// names one (`Type`, a field that refers to a component, `TARGET:Type`).
struct Target {
    GameObject* object = nullptr;
    Component* component = nullptr;
};

// Finds the target a script names:
//   Type             the first live component of that registered type
//   Type.field[i]    what a reference field (or element i of a list field) refers to
//   #Name            the first active object with that name
//   path/to/object   by names from a scene root
//   tag:TAG          the first active object with that tag
//   button:METHOD    the active button whose click binding calls METHOD
// followed by any number of `:Type` (that component of the object) and `/..`
// (the object's parent). Where nothing active fits, an inactive object that
// does is taken, so scripts can check that something is inactive.
class TargetResolver {
public:
    explicit TargetResolver(Engine& engine) : engine_(engine) {}

    // False with `error` set when the text names nothing.
    bool Resolve(std::string_view text, Target& target, std::string& error) const;

private:
    bool ResolveBase(std::string_view text, Target& target, std::string& error) const;
    bool ResolveType(std::string_view typeName, Target& target, std::string& error) const;
    bool ResolveField(std::string_view text, Target& target, std::string& error) const;
    bool ResolveName(std::string_view name, Target& target, std::string& error) const;
    bool ResolvePath(std::string_view path, Target& target, std::string& error) const;
    bool ResolveTag(std::string_view tag, Target& target, std::string& error) const;
    bool ResolveButton(std::string_view method, Target& target, std::string& error) const;

    Engine& engine_;
};

} // namespace furrow
