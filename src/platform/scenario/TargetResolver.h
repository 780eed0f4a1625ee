#pragma once

#include "platform/text/ExpectedFwd.h"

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

    // Fails with the reason when the text names nothing.
    Expected<Target> Resolve(std::string_view text) const;

private:
    Expected<Target> ResolveBase(std::string_view text) const;
    Expected<Target> ResolveType(std::string_view typeName) const;
    Expected<Target> ResolveField(std::string_view text) const;
    Expected<Target> ResolveName(std::string_view name) const;
    Expected<Target> ResolvePath(std::string_view path) const;
    Expected<Target> ResolveTag(std::string_view tag) const;
    Expected<Target> ResolveButton(std::string_view method) const;

    Engine& engine_;
};

}  // namespace furrow
