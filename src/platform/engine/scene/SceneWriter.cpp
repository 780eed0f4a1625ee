/*
 * Turns scene and prefab descriptions back into the JSON layout that SceneReader documents. The
 * two Write overloads walk the objects in order and hand each one to a helper that returns its own
 * JSON value, so no state is shared between calls. Optional parts are left out when unset, which
 * keeps the output to what the description really states.
 */
#include "platform/engine/scene/SceneWriter.h"

#include "platform/engine/reflection/TypeInfo.h"

namespace furrow {

using nlohmann::json;

namespace {

json Numbers(const Vector3& v) { return json::array({v.x, v.y, v.z}); }

json WriteComponent(const ComponentDescription& c) {
    // The type, and each field pointer below, must be non-null, since their names become the JSON
    // text.
    json entry = {{"type", c.type->name()}};
    if (!c.enabled) entry["enabled"] = false;
    if (!c.fields.empty()) {
        json& fields = entry["fields"] = json::object();
        for (const auto& [field, value] : c.fields) fields[field->name()] = value;
    }
    return entry;
}

json WriteObject(const ObjectDescription& o) {
    json j = {{"id", o.id}};
    if (!o.prefab.empty()) j["prefab"] = o.prefab;
    // These test whether a value is present, not what it is: an active flag set to false is still
    // written as "active": false.
    if (o.name) j["name"] = *o.name;
    if (o.tag) j["tag"] = *o.tag;
    if (o.layer) j["layer"] = *o.layer;
    if (o.active) j["active"] = *o.active;
    if (o.persistent) j["persistent"] = true;
    if (o.parent) j["parent"] = *o.parent;
    // Built apart from the object so that a transform with nothing set adds no empty key.
    json transform = json::object();
    if (o.position) transform["position"] = Numbers(*o.position);
    if (o.rotation) transform["rotation"] = Numbers(*o.rotation);
    if (o.scale) transform["scale"] = Numbers(*o.scale);
    if (!transform.empty()) j["transform"] = std::move(transform);
    if (!o.components.empty()) {
        json& components = j["components"] = json::array();
        for (const ComponentDescription& c : o.components) components.push_back(WriteComponent(c));
    }
    if (!o.partIds.empty()) {
        json& parts = j["parts"] = json::object();
        for (const auto& [path, id] : o.partIds) parts[path] = id;
    }
    if (!o.overrides.empty()) {
        json& set = j["set"] = json::array();
        for (const PrefabOverride& p : o.overrides) {
            // An override takes the same shape as a component, plus the object it applies to when
            // that is not empty.
            json entry = WriteComponent(p.component);
            if (!p.object.empty()) entry["object"] = p.object;
            set.push_back(std::move(entry));
        }
    }
    return j;
}

json WriteGrid(const GridDescription& g) {
    json grid = {{"prefab", g.prefab}, {"count", {g.count[0], g.count[1]}}};
    if (g.origin != Vector3::zero()) grid["origin"] = Numbers(g.origin);
    // Spacing is dropped only when both steps are 1; 2 and 1 give [2, 1].
    if (g.spacing[0] != 1 || g.spacing[1] != 1) grid["spacing"] = {g.spacing[0], g.spacing[1]};
    if (g.parent) grid["parent"] = *g.parent;
    if (g.name) grid["name"] = *g.name;
    if (g.tag) grid["tag"] = *g.tag;
    return {{"grid", std::move(grid)}};
}

} // namespace

json SceneWriter::Write(const PrefabDescription& prefab) {
    json objects = json::array();
    for (const ObjectDescription& o : prefab.objects) objects.push_back(WriteObject(o));
    return {{"objects", std::move(objects)}};
}

json SceneWriter::Write(const SceneDescription& scene) {
    json j = json::object();
    if (!scene.prefabs.empty()) {
        json& prefabs = j["prefabs"] = json::object();
        for (const auto& [name, prefab] : scene.prefabs) prefabs[name] = Write(*prefab);
    }
    // Written even when there are no entries, unlike "prefabs".
    json& objects = j["objects"] = json::array();
    for (const auto& entry : scene.entries)
        objects.push_back(std::holds_alternative<ObjectDescription>(entry) ? WriteObject(std::get<ObjectDescription>(entry))
                                                                          : WriteGrid(std::get<GridDescription>(entry)));
    return j;
}

} // namespace furrow
