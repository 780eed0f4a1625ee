/*
 * Turns scene and prefab JSON into checked descriptions without building any scene object. Reader
 * works in two passes: the first checks the shape, names and types of each entry, and the second
 * checks ids, parents and references across the file with the help of DescriptionResolver. The
 * second pass runs only over a complete first one, since it relies on every object being there.
 * Faults gather in one list, each with its path in the file, and a result is handed out only when
 * that list is empty.
 */
#include "platform/engine/scene/SceneReader.h"

#include "platform/engine/objects/Component.h"
#include "platform/engine/reflection/JsonGot.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/engine/settings/DataFiles.h"
#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <unordered_map>
#include <unordered_set>

namespace furrow {

using nlohmann::json;

namespace {

// Builds the paths used in faults: At("objects", 3) gives "objects[3]", and Key adds ".parent" to
// that. With an empty path Key returns the key alone, so top-level keys get no leading dot.
std::string At(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }
std::string Key(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// Checks references of one file (a scene, or one prefab) against the objects
// it describes, before anything exists: component references must name a
// component that the target object will have.
class DescriptionResolver final : public ReferenceResolver {
public:
    // The lookup is held by reference, so the function passed in must live as long as the
    // resolver.
    explicit DescriptionResolver(const SceneReader::PrefabLookup& prefabs) : prefabs_(prefabs) {}

    void Add(const ObjectDescription& object) { Add(object.id, object); }
    // Stores the address of the description, so the list that owns it must not grow or move while
    // the resolver is in use. Adding an id again replaces its entry; CheckIds therefore adds an id
    // only the first time it appears.
    void Add(std::int64_t id, const ObjectDescription& object) { objects_[id] = &object; }
    const PrefabDescription* Prefab(const std::string& name) const { return prefabs_ ? prefabs_(name) : nullptr; }
    const ObjectDescription* Find(std::int64_t id) const {
        auto it = objects_.find(id);
        return it == objects_.end() ? nullptr : it->second;
    }

    // Only checks: what fits has not been built yet, so the target is null.
    Expected<Object*> Resolve(std::int64_t id, std::string_view component, const ValueType& slot) override {
        const ObjectDescription* object = Find(id);
        if (!object) return Fail("dangling reference: no object with id " + std::to_string(id));
        // A slot for a whole object is satisfied by any object with that id, so components are not
        // looked at.
        if (slot.kind == ValueKind::ObjectRef) return nullptr;
        // Naming a component is optional. Without a name any component that fits the slot will do;
        // with one, the component must also be an instance of the named type.
        const TypeInfo* named = component.empty() ? nullptr : TypeRegistry::Find(component);
        if (!component.empty() && !named) return Fail("unknown component type " + Quoted(component));
        // An instance of a prefab lists no components itself, so those of the prefab's root stand
        // in for them. A part id maps to the prefab's own description of that part, which has its
        // components and names no prefab.
        const std::vector<ComponentDescription>* components = &object->components;
        if (!object->prefab.empty())
            if (const PrefabDescription* p = prefabs_(object->prefab); p && !p->objects.empty())
                components = &p->objects.front().components;
        for (const ComponentDescription& c : *components) {
            // A type that yields no instance cannot satisfy a reference and is passed over.
            const Component* sample = Sample(c.type);
            if (sample && slot.refAccepts(*sample) && (!named || named->IsInstance(*sample))) return nullptr;
        }
        return Fail("object " + std::to_string(id) + " has no " +
                    (component.empty() ? std::string(slot.refTarget) : std::string(component)) + " for a " + slot.name);
    }

private:
    // One default instance per type, only to ask which reference slots it fits.
    const Component* Sample(const TypeInfo* type) {
        // try_emplace inserts a null entry only for a type not seen before. A type whose Create
        // gives null therefore stays null and is not tried again.
        auto [it, added] = samples_.try_emplace(type);
        if (added) it->second = type->Create();
        return it->second.get();
    }

    const SceneReader::PrefabLookup& prefabs_;
    std::unordered_map<std::int64_t, const ObjectDescription*> objects_;
    std::unordered_map<const TypeInfo*, std::unique_ptr<Component>> samples_;
};

// Reads one file. Its methods report a fault and mostly go on, so that one run can list many
// faults, and they return an empty value for whatever they could not use. The file name is put in
// front of each message here, so callers pass only the path within the file.
class Reader {
public:
    Reader(std::string file, std::vector<std::string>& errors) : file_(std::move(file)), errors_(errors) {}

    // Stays true once the cap on messages is reached, because the list has grown since Begin even
    // if it no longer does.
    bool failed() const { return errors_.size() > errorsBefore_; }

    void Error(const std::string& path, const std::string& reason) {
        // Counts the faults since Begin. The first kMaxErrors are kept as they are and the next
        // one adds the closing line. After that the count is kMaxErrors + 1, neither branch
        // matches, and further faults are dropped.
        const std::size_t mine = errors_.size() - errorsBefore_;
        if (mine < SceneReader::kMaxErrors)
            errors_.push_back(file_ + ": " + (path.empty() ? "" : Escaped(path) + ": ") + reason);
        else if (mine == SceneReader::kMaxErrors)
            errors_.push_back(file_ + ": more faults follow; fix the ones above first");
    }

    // Malformed JSON gives one fault with no path, as there is no structure yet to point into.
    std::optional<json> Parse(std::string_view text) {
        Expected<json> parsed = ParseJson(text);
        if (parsed) return std::move(*parsed);
        Error("", parsed.error());
        return std::nullopt;
    }

    bool OnlyKeys(const json& j, const std::string& path, std::initializer_list<std::string_view> allowed) {
        // Goes through all keys instead of stopping at the first unknown one, so several misspelt
        // keys show up in one run.
        bool ok = true;
        for (const auto& [key, value] : j.items()) {
            bool known = false;
            for (std::string_view a : allowed) known = known || key == a;
            if (!known) Error(Key(path, key), "unknown key"), ok = false;
        }
        return ok;
    }

    // Returns null both for an absent key and for a value of the wrong kind, but reports only the
    // second. Callers that need the key ask j.contains afterwards, so that a wrong value is not
    // also called missing. The pointer leads into j and is valid only as long as j is.
    template <class Check>
    const json* Member(const json& j, const std::string& path, const char* key, Check check, const char* expected) {
        auto it = j.find(key);
        if (it == j.end()) return nullptr;
        if (!check(*it)) {
            Error(Key(path, key), std::string("expected ") + expected + ", " + Got(*it));
            return nullptr;
        }
        return &*it;
    }

    // Empty when the key is absent, which the descriptions keep as "not stated" and not as an
    // empty text.
    std::optional<std::string> String(const json& j, const std::string& path, const char* key) {
        const json* v = Member(
            j, path, key, [](const json& x) { return x.is_string(); }, "a text");
        return v ? std::optional(v->get<std::string>()) : std::nullopt;
    }
    std::optional<bool> Bool(const json& j, const std::string& path, const char* key) {
        const json* v = Member(
            j, path, key, [](const json& x) { return x.is_boolean(); }, "true or false");
        return v ? std::optional(v->get<bool>()) : std::nullopt;
    }
    // Only JSON integers pass: 7 is an id, while 7.0 is a floating-point number to the parser and
    // is refused.
    std::optional<std::int64_t> Id(const json& j, const std::string& path, const char* key) {
        const json* v = Member(
            j, path, key, [](const json& x) { return x.is_number_integer(); }, "an integer id");
        return v ? std::optional(v->get<std::int64_t>()) : std::nullopt;
    }
    // N numbers in an array, each within float range.
    template <std::size_t N>
    std::optional<std::array<float, N>> Numbers(const json& j, const std::string& path, const char* key) {
        // Looked up directly and not through Member, because the message for an array of the wrong
        // length gives its size: two numbers where three are needed end in "2 elements".
        auto it = j.find(key);
        if (it == j.end()) return std::nullopt;
        if (!it->is_array() || it->size() != N) {
            Error(Key(path, key), "expected an array of " + std::to_string(N) + " numbers, " +
                                      (it->is_array() ? std::to_string(it->size()) + " elements" : Got(*it)));
            return std::nullopt;
        }
        std::array<float, N> out{};
        for (std::size_t i = 0; i < N; ++i) {
            const json& n = (*it)[i];
            // Tested after narrowing to float, so 1e60 is refused although a double can hold it.
            // The first bad element ends the read, and its index is in the path.
            if (!n.is_number() || !std::isfinite(n.get<float>())) {
                Error(At(Key(path, key), i), "expected a number, " + GotValue(n));
                return std::nullopt;
            }
            out[i] = n.get<float>();
        }
        return out;
    }
    std::optional<Vector3> Vector(const json& j, const std::string& path, const char* key) {
        auto n = Numbers<3>(j, path, key);
        return n ? std::optional(Vector3{(*n)[0], (*n)[1], (*n)[2]}) : std::nullopt;
    }

    // --- objects -----------------------------------------------------------------

    std::optional<ObjectDescription> ReadObject(const json& j, const std::string& path, bool inPrefab,
                                                const SceneReader::PrefabLookup& prefabs) {
        if (!j.is_object()) {
            Error(path, "expected an object, " + Got(j));
            return std::nullopt;
        }
        const std::size_t before = errors_.size();
        // A prefab's objects may not be persistent or be instances of other prefabs, so those keys
        // are unknown there. BuildPrefab counts on this when it takes the first built object as
        // the root.
        if (inPrefab) OnlyKeys(j, path, {"id", "name", "tag", "layer", "active", "parent", "transform", "components"});
        else
            OnlyKeys(j, path,
                     {"id", "name", "tag", "layer", "active", "persistent", "parent", "transform", "components",
                      "prefab", "set", "parts"});
        ObjectDescription o;
        // Id has already reported a value of the wrong kind; "missing" is only for a key that is
        // not there.
        if (auto id = Id(j, path, "id")) o.id = *id;
        else if (!j.contains("id")) Error(Key(path, "id"), "missing");
        o.name = String(j, path, "name");
        o.tag = String(j, path, "tag");
        o.layer = String(j, path, "layer");
        o.active = Bool(j, path, "active");
        o.persistent = Bool(j, path, "persistent").value_or(false);
        o.parent = Id(j, path, "parent");
        if (auto prefab = String(j, path, "prefab")) {
            o.prefab = *prefab;
            // Reading goes on after an unknown prefab, so that the other faults of the object are
            // listed as well.
            if (!prefabs(o.prefab)) Error(Key(path, "prefab"), "unknown prefab " + Quoted(o.prefab));
            if (j.contains("components")) Error(Key(path, "components"), "an instance of a prefab takes no components");
            // A prefab that the scene defines but that failed to read is found here with no
            // objects. Its parts are unknown, so "set" and "parts" are left unread instead of
            // being reported as naming parts that do not exist.
            if (const PrefabDescription* p = prefabs(o.prefab); p && !p->objects.empty()) {
                ReadOverrides(j, path, *p, o);
                ReadPartIds(j, path, *p, o);
            }
        } else {
            // On a plain object these keys would have no copy to apply to, so each of them is a
            // fault.
            for (const char* key : {"set", "parts"})
                if (j.contains(key)) Error(Key(path, key), "only an instance of a prefab takes settings for its parts");
        }
        if (const json* t = Member(
                j, path, "transform", [](const json& x) { return x.is_object(); }, "an object")) {
            const std::string tp = Key(path, "transform");
            OnlyKeys(*t, tp, {"position", "rotation", "scale"});
            // Each of the three stays absent when the file leaves it out, so an instance can move
            // its copy and keep the prefab's rotation and scale.
            o.position = Vector(*t, tp, "position");
            o.rotation = Vector(*t, tp, "rotation");
            o.scale = Vector(*t, tp, "scale");
        }
        // Only for plain objects. On an instance a default value still carries meaning: "active":
        // true must switch on a copy whose prefab is inactive.
        if (o.prefab.empty()) DropDefaults(o);
        if (const json* list = Member(
                j, path, "components", [](const json& x) { return x.is_array(); }, "an array")) {
            const std::string cp = Key(path, "components");
            for (std::size_t i = 0; i < list->size(); ++i)
                if (auto c = ReadComponent((*list)[i], At(cp, i))) o.components.push_back(std::move(*c));
        }
        if (errors_.size() != before) return std::nullopt;
        return o;
    }

    // "set": [{"object": "Hitch/Arm", "type": "tractorScript", "fields": {...}}]: fields of
    // components the prefab already has, on the root or a part named by its path.
    void ReadOverrides(const json& j, const std::string& path, const PrefabDescription& prefab, ObjectDescription& o) {
        // The path and the type are checked against the prefab's description, so a setting for a
        // part or component it does not have is reported at reading time.
        const json* list = Member(
            j, path, "set", [](const json& x) { return x.is_array(); }, "an array");
        if (!list) return;
        const std::string sp = Key(path, "set");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const json& entry = (*list)[i];
            const std::string ep = At(sp, i);
            if (!entry.is_object()) {
                Error(ep, "expected {\"object\": path, \"type\": name, \"fields\": {...}}, " + Got(entry));
                continue;
            }
            // Copied so that "object" can be taken out: ReadComponent reports any key besides
            // "type", "enabled" and "fields" as unknown.
            json component = entry;
            // Without "object" the path is empty, which means the root of the copy.
            const std::string object = String(entry, ep, "object").value_or("");
            component.erase("object");
            auto c = ReadComponent(component, ep);
            if (!c) continue;
            const ObjectDescription* part = PartOf(prefab, object);
            if (!part) {
                Error(Key(ep, "object"), "prefab " + Quoted(prefab.name) + " has no part " + Quoted(object));
                continue;
            }
            bool has = false;
            // Compares the exact type, so a setting for a base type does not match a component of
            // a derived type.
            for (const ComponentDescription& own : part->components) has = has || own.type == c->type;
            if (!has) Error(Key(ep, "type"), "that part of " + Quoted(prefab.name) + " has no " + c->type->name());
            else o.overrides.push_back({object, std::move(*c)});
        }
    }

    // "parts": {"Hitch": 56}: scene ids for parts of the copy.
    void ReadPartIds(const json& j, const std::string& path, const PrefabDescription& prefab, ObjectDescription& o) {
        const json* parts = Member(
            j, path, "parts", [](const json& x) { return x.is_object(); }, "an object");
        if (!parts) return;
        const std::string pp = Key(path, "parts");
        // An empty part name is refused because the root of the copy already goes by the
        // instance's own "id". A part that does not exist is a fault too, which lets the builder
        // look the paths up again without reporting.
        for (const auto& [part, id] : parts->items()) {
            if (!id.is_number_integer()) Error(Key(pp, part), "expected an integer id, " + Got(id));
            else if (part.empty() || !PartOf(prefab, part))
                Error(Key(pp, part), "prefab " + Quoted(prefab.name) + " has no part " + Quoted(part));
            else o.partIds.emplace_back(part, id.get<std::int64_t>());
        }
    }

    // The object of a prefab at a path of names below its root ("" is the root).
    static const ObjectDescription* PartOf(const PrefabDescription& prefab, const std::string& path) {
        // Needs a prefab with at least one object; the first is the root. For "Hitch/Arm" the
        // first round takes characters 0 to 4 and the second starts at 6, just past the slash. The
        // last round sets begin beyond the end, which stops the loop. A trailing slash changes
        // nothing.
        const ObjectDescription* at = &prefab.objects.front();
        std::size_t begin = 0;
        while (at && begin < path.size()) {
            const std::size_t end = std::min(path.find('/', begin), path.size());
            const std::string name = path.substr(begin, end - begin);
            const ObjectDescription* next = nullptr;
            // An absent name counts as "GameObject", because DropDefaults has removed that name
            // from the description. Of several siblings with one name the last is taken, as in the
            // builder's walk over the built copy.
            for (const ObjectDescription& d : prefab.objects)
                if (d.parent == at->id && d.name.value_or("GameObject") == name) next = &d;
            at = next;
            begin = end + 1;
        }
        return at;
    }

    // A plain object's defaults are not kept, so they are not written back.
    static void DropDefaults(ObjectDescription& o) {
        // An absent value never equals the default, so these comparisons need no separate test for
        // presence.
        if (o.name == "GameObject") o.name.reset();
        if (o.tag == "Untagged") o.tag.reset();
        if (o.layer == "Default") o.layer.reset();
        if (o.active == true) o.active.reset();
        if (o.position == Vector3::zero()) o.position.reset();
        if (o.rotation == Vector3::zero()) o.rotation.reset();
        if (o.scale == Vector3::one()) o.scale.reset();
    }

    std::optional<ComponentDescription> ReadComponent(const json& j, const std::string& path) {
        if (!j.is_object()) {
            Error(path, "expected a component {\"type\": name, \"fields\": {...}}, " + Got(j));
            return std::nullopt;
        }
        const std::size_t before = errors_.size();
        OnlyKeys(j, path, {"type", "enabled", "fields"});
        ComponentDescription c;
        const std::optional<std::string> typeName = String(j, path, "type");
        // Without a type the field names cannot be checked, so reading this component ends here.
        if (!typeName) {
            if (!j.contains("type")) Error(Key(path, "type"), "missing");
            return std::nullopt;
        }
        c.type = TypeRegistry::Find(*typeName);
        if (!c.type) {
            Error(Key(path, "type"), "unknown component type " + Quoted(*typeName));
            return std::nullopt;
        }
        // Reported without returning, so that faults in the fields of this component are found in
        // the same run.
        if (!c.type->creatable()) Error(Key(path, "type"), *typeName + " cannot be created from a file");
        c.enabled = Bool(j, path, "enabled").value_or(true);
        if (const json* fields = Member(
                j, path, "fields", [](const json& x) { return x.is_object(); }, "an object")) {
            const std::string fp = Key(path, "fields");
            // Only the names are checked here. The values are copied as they stand and checked by
            // CheckFields, since a reference may name an object further down the file.
            for (const auto& [name, value] : fields->items()) {
                const FieldInfo* field = c.type->FindField(name);
                if (!field) Error(Key(fp, name), *typeName + " has no field " + Quoted(name));
                else if (field->readOnly()) Error(Key(fp, name), *typeName + "." + name + " is read-only");
                else c.fields.emplace_back(field, value);
            }
        }
        if (errors_.size() != before) return std::nullopt;
        return c;
    }

    std::optional<GridDescription> ReadGrid(const json& j, const std::string& path,
                                            const SceneReader::PrefabLookup& prefabs) {
        if (!j.is_object()) {
            Error(path, "expected an object, " + Got(j));
            return std::nullopt;
        }
        const std::size_t before = errors_.size();
        // A grid takes no id, so nothing in the file can refer to it or use it as a parent.
        OnlyKeys(j, path, {"prefab", "origin", "count", "spacing", "parent", "name", "tag"});
        GridDescription g;
        if (auto prefab = String(j, path, "prefab")) {
            g.prefab = *prefab;
            if (!prefabs(g.prefab)) Error(Key(path, "prefab"), "unknown prefab " + Quoted(g.prefab));
        } else if (!j.contains("prefab")) {
            Error(Key(path, "prefab"), "missing");
        }
        // An absent origin means zero. A faulty one gives zero as well, but its fault keeps the
        // file from being accepted.
        g.origin = Vector(j, path, "origin").value_or(Vector3::zero());
        // The tests run from left to right: the value must be an array of two before its elements
        // are looked at, and both must be integers before they are read as such. A count of 0 is
        // allowed, and the builder then lays out nothing.
        if (auto count = j.find("count"); count == j.end()) {
            Error(Key(path, "count"), "missing");
        } else if (!count->is_array() || count->size() != 2 || !(*count)[0].is_number_integer() ||
                   !(*count)[1].is_number_integer() || (*count)[0].get<std::int64_t>() < 0 ||
                   (*count)[1].get<std::int64_t>() < 0) {
            Error(Key(path, "count"), "expected two whole numbers [along x, along z], not below 0");
        } else {
            // Each side is compared with the limit before the two are multiplied. Two counts of
            // 4,000,000,000 would give 1.6e19, more than 64 signed bits can hold, but they are
            // refused before the product is formed.
            const std::int64_t nx = (*count)[0].get<std::int64_t>(), nz = (*count)[1].get<std::int64_t>();
            if (nx > SceneReader::kMaxGridObjects || nz > SceneReader::kMaxGridObjects ||
                nx * nz > SceneReader::kMaxGridObjects)
                Error(Key(path, "count"), "more than " + std::to_string(SceneReader::kMaxGridObjects) + " objects");
            else g.count[0] = int(nx), g.count[1] = int(nz);
        }
        // Left out, the spacing stays at the default of 1 in both directions.
        if (auto spacing = Numbers<2>(j, path, "spacing")) g.spacing[0] = (*spacing)[0], g.spacing[1] = (*spacing)[1];
        g.parent = Id(j, path, "parent");
        g.name = String(j, path, "name");
        g.tag = String(j, path, "tag");
        if (errors_.size() != before) return std::nullopt;
        return g;
    }

    // --- the second pass: ids, parents, references ------------------------------------

    void CheckIds(std::vector<std::pair<const ObjectDescription*, std::string>>& objects, DescriptionResolver& refs) {
        // The ids of objects and of prefab parts share this one set. All objects go in first, so
        // when a part uses the id of an object the fault is reported at the part, wherever the two
        // stand in the file.
        std::unordered_set<std::int64_t> seen;
        for (const auto& [o, path] : objects) {
            if (!seen.insert(o->id).second) Error(Key(path, "id"), "duplicate id " + std::to_string(o->id));
            else refs.Add(*o);
        }
        // Parts of prefab copies, described by the prefab's own objects.
        for (const auto& [o, path] : objects) {
            if (o->partIds.empty()) continue;
            const PrefabDescription* prefab = refs.Prefab(o->prefab);
            // A part is entered under its scene id with the description from the prefab. With
            // "parts": {"Hitch": 56}, a reference to 56 is checked against the components the
            // prefab gives to Hitch, whatever id Hitch has in the prefab.
            for (const auto& [part, id] : o->partIds) {
                if (!seen.insert(id).second) Error(Key(Key(path, "parts"), part), "duplicate id " + std::to_string(id));
                else if (const ObjectDescription* d = prefab ? PartOf(*prefab, part) : nullptr) refs.Add(id, *d);
            }
        }
    }

    // Dangling parents, then loops. Each object is walked once: a walk stops at
    // an object already settled, so a long chain costs its length, not its square.
    void CheckParents(const std::vector<std::pair<const ObjectDescription*, std::string>>& objects,
                      const DescriptionResolver& refs) {
        enum class Mark : unsigned char { Unseen, OnWalk, Settled };
        // Leads from a description back to its place in the list, since parents are found as
        // pointers but the marks are kept by index.
        std::unordered_map<const ObjectDescription*, std::size_t> order;
        for (std::size_t i = 0; i < objects.size(); ++i) order.emplace(objects[i].first, i);
        std::vector<Mark> marks(objects.size(), Mark::Unseen);
        std::vector<std::size_t> walk;
        for (std::size_t start = 0; start < objects.size(); ++start) {
            const auto& [o, path] = objects[start];
            if (o->parent && !refs.Find(*o->parent))
                Error(Key(path, "parent"), "dangling reference: no object with id " + std::to_string(*o->parent));
            walk.clear();
            std::optional<std::size_t> at = start;
            // If A's parent is B, B's is C and C's is B again, the walk from A is A, B, C and
            // stops at B, which is marked as on this walk. B and C are then reported and A is not,
            // as it only leads into the loop.
            while (at && marks[*at] == Mark::Unseen) {
                marks[*at] = Mark::OnWalk;
                walk.push_back(*at);
                const ObjectDescription* object = objects[*at].first;
                // A dangling parent gives null and ends the walk; it is reported when the outer
                // loop comes to the object itself.
                const ObjectDescription* parent = object->parent ? refs.Find(*object->parent) : nullptr;
                auto found = parent ? order.find(parent) : order.end();
                at = found == order.end() ? std::nullopt : std::optional(found->second);
            }
            // Reaching an object of this same walk closes a loop through it and the ones after it.
            if (at && marks[*at] == Mark::OnWalk)
                for (auto it = std::find(walk.begin(), walk.end(), *at); it != walk.end(); ++it)
                    Error(Key(objects[*it].second, "parent"), "the parent chain loops back to this object");
            // Done after the loop is reported. A later walk that runs into these objects stops at
            // Settled, so the same loop is reported once.
            for (std::size_t i : walk) marks[i] = Mark::Settled;
        }
    }

    void CheckFields(const std::vector<std::pair<const ObjectDescription*, std::string>>& objects,
                     DescriptionResolver& refs) {
        // The indexes used in the paths match the file, because this pass runs only when no
        // component or override was dropped in the first one.
        for (const auto& [o, path] : objects) {
            for (std::size_t i = 0; i < o->components.size(); ++i)
                CheckComponentFields(o->components[i], At(Key(path, "components"), i), refs);
            for (std::size_t i = 0; i < o->overrides.size(); ++i)
                CheckComponentFields(o->overrides[i].component, At(Key(path, "set"), i), refs);
        }
    }

    void CheckComponentFields(const ComponentDescription& c, const std::string& path, DescriptionResolver& refs) {
        for (const auto& [field, value] : c.fields) {
            // Checks the value against the field's type with no component at hand; references in
            // it go to DescriptionResolver, which answers from the descriptions.
            if (const Expected<> checked = FieldValue::CheckJson(field->type(), value, refs); !checked) {
                const std::string& error = checked.error();
                // An error inside a list or structure begins with its own path, which is moved
                // over to the fault's path. For a field "points", "[2].x: expected a number"
                // becomes "fields.points[2].x" with the reason "expected a number".
                const bool nested = error.starts_with('[') || error.starts_with('.');
                Error(Key(path, "fields." + field->name()) + (nested ? error.substr(0, error.find(": ")) : ""),
                      nested ? error.substr(error.find(": ") + 2) : error);
            }
        }
    }

    // Objects of a prefab: the first is the root, every other one descends from it.
    std::optional<PrefabDescription> ReadPrefab(const json& j, const std::string& path, const std::string& name) {
        const std::size_t before = errors_.size();
        PrefabDescription prefab{name, {}};
        if (!j.is_object()) {
            Error(path, "expected a prefab {\"objects\": [...]}, " + Got(j));
            return std::nullopt;
        }
        OnlyKeys(j, path, {"objects"});
        // An empty list is refused as well, because the first object is the root and a prefab
        // needs one.
        const json* list = Member(
            j, path, "objects", [](const json& x) { return x.is_array() && !x.empty(); }, "a non-empty array");
        if (!list) {
            if (!j.contains("objects")) Error(Key(path, "objects"), "missing");
            return std::nullopt;
        }
        // A lookup that finds nothing, as a prefab cannot contain instances of others. It has to
        // outlive the resolver below, which refers to it.
        const SceneReader::PrefabLookup none = [](std::string_view) -> const PrefabDescription* { return nullptr; };
        const std::string op = Key(path, "objects");
        for (std::size_t i = 0; i < list->size(); ++i)
            if (auto o = ReadObject((*list)[i], At(op, i), /*inPrefab=*/true, none))
                prefab.objects.push_back(std::move(*o));
        if (errors_.size() != before) return std::nullopt;

        std::vector<std::pair<const ObjectDescription*, std::string>> objects;
        // Taken only once the list is complete, since adding another object could move the others
        // and leave these pointers dangling.
        for (std::size_t i = 0; i < prefab.objects.size(); ++i) objects.emplace_back(&prefab.objects[i], At(op, i));
        DescriptionResolver refs(none);
        // Goes before the checks of parents and fields, which find objects through the ids entered
        // here.
        CheckIds(objects, refs);
        if (prefab.objects.front().parent) Error(Key(At(op, 0), "parent"), "the root of a prefab has no parent");
        // Together with CheckParents this ensures that all objects descend from the first: each
        // chain of parents ends somewhere, and only the first object may be without a parent.
        for (std::size_t i = 1; i < prefab.objects.size(); ++i)
            if (!prefab.objects[i].parent) Error(At(op, i), "every object of a prefab but the first needs a parent");
        CheckParents(objects, refs);
        CheckFields(objects, refs);
        if (errors_.size() != before) return std::nullopt;
        return prefab;
    }

    std::optional<SceneDescription> ReadScene(const json& root, const SceneReader::PrefabLookup& library) {
        if (!root.is_object()) {
            Error("", "expected a scene {\"objects\": [...]}, " + Got(root));
            return std::nullopt;
        }
        OnlyKeys(root, "", {"objects", "prefabs"});
        SceneDescription scene;
        // The prefabs are read before the objects, whatever their order in the file, because
        // instances are checked against them.
        if (const json* prefabs = Member(
                root, "", "prefabs", [](const json& x) { return x.is_object(); }, "an object"))
            for (const auto& [name, value] : prefabs->items())
                if (auto p = ReadPrefab(value, Key("prefabs", name), name))
                    scene.prefabs[name] = std::make_shared<const PrefabDescription>(std::move(*p));
        // Captures the scene and the JSON by reference, so it is for use within this call only.
        // The scene's own prefabs come first, then those it defines but that failed to read, then
        // the library.
        const SceneReader::PrefabLookup lookup = [&](std::string_view name) -> const PrefabDescription* {
            if (auto it = scene.prefabs.find(std::string(name)); it != scene.prefabs.end()) return it->second.get();
            if (root.contains("prefabs") && root["prefabs"].is_object() &&
                root["prefabs"].contains(std::string(name))) {
                // Made on first use: a run that reads no scene neither builds nor destroys it.
                static const PrefabDescription broken;
                // Going on to the library here could find another prefab of the same name, and the
                // instances would be checked against the wrong parts.
                return &broken;  // defined here but faulty: already reported
            }
            return library ? library(name) : nullptr;
        };

        const json* list = Member(
            root, "", "objects", [](const json& x) { return x.is_array(); }, "an array");
        if (!list) {
            if (!root.contains("objects")) Error("objects", "missing");
            return std::nullopt;
        }
        // Objects and grids go into one list in file order, which the builder follows when it
        // creates them.
        for (std::size_t i = 0; i < list->size(); ++i) {
            const json& entry = (*list)[i];
            const std::string path = At("objects", i);
            // The key "grid" alone decides the kind of entry, and it must then be the only key.
            if (entry.is_object() && entry.contains("grid")) {
                OnlyKeys(entry, path, {"grid"});
                if (auto g = ReadGrid(entry["grid"], Key(path, "grid"), lookup))
                    scene.entries.emplace_back(std::move(*g));
            } else if (auto o = ReadObject(entry, path, /*inPrefab=*/false, lookup)) {
                scene.entries.emplace_back(std::move(*o));
            }
        }
        // The second pass needs every object. If a faulty one had been left out, each reference to
        // it would be reported as dangling although the file defines it.
        if (failed()) return std::nullopt;

        std::vector<std::pair<const ObjectDescription*, std::string>> objects;
        // No entry was dropped, so i is also the index in the file and the paths are right. The
        // list no longer grows, which keeps the pointers valid.
        for (std::size_t i = 0; i < scene.entries.size(); ++i)
            if (auto* o = std::get_if<ObjectDescription>(&scene.entries[i])) objects.emplace_back(o, At("objects", i));
        DescriptionResolver refs(lookup);
        CheckIds(objects, refs);
        CheckParents(objects, refs);
        // Grids are not among the objects passed to CheckParents, so their parents are looked up
        // here. No loop can arise through a grid, as nothing can have it as a parent.
        for (std::size_t i = 0; i < scene.entries.size(); ++i)
            if (auto* g = std::get_if<GridDescription>(&scene.entries[i]); g && g->parent && !refs.Find(*g->parent))
                Error(At("objects", i) + ".grid.parent",
                      "dangling reference: no object with id " + std::to_string(*g->parent));
        CheckFields(objects, refs);
        if (failed()) return std::nullopt;
        return scene;
    }

    // To be called before reading: faults already in the list at this point count neither towards
    // failed nor towards the cap.
    void Begin() { errorsBefore_ = errors_.size(); }

private:
    std::string file_;
    // Belongs to the caller, who takes the faults from it after reading, and must outlive the
    // reader.
    std::vector<std::string>& errors_;
    std::size_t errorsBefore_ = 0;
};

}  // namespace

namespace {
// What a reader made of a file: its value, or every fault it found.
template <class T>
Expected<T, Faults> Outcome(std::optional<T> value, Faults faults) {
    // A value is given out only without faults. The opposite case, neither value nor fault, gets a
    // general message, so that a failure always has something to show.
    if (value && faults.empty()) return std::move(*value);
    if (faults.empty()) faults.push_back("could not be read");
    return faults;
}
}  // namespace

Expected<SceneDescription, Faults> SceneReader::Read(std::string_view text, const std::string& file,
                                                     const PrefabLookup& library) {
    Faults errors;
    Reader reader(file, errors);
    reader.Begin();
    std::optional<SceneDescription> scene;
    try {
        std::optional<json> root = reader.Parse(text);
        // If this throws, the assignment does not happen and the scene stays empty; the handler
        // adds a fault to those found so far.
        if (root) scene = reader.ReadScene(*root, library);
    } catch (const std::exception& e) {  // a fault of the reader itself must not take the game down
        reader.Error("", std::string("could not be read: ") + e.what());
    }
    return Outcome(std::move(scene), std::move(errors));
}

Expected<SceneDescription, Faults> SceneReader::ReadFile(const std::string& path, const PrefabLookup& library) {
    const Expected<std::string> text = ReadTextFile(path);
    // A file that cannot be read fails here with one fault in the same "file: reason" form that
    // the reader uses.
    if (!text) return Faults{Escaped(path) + ": " + text.error()};
    return Read(*text, path, library);
}

Expected<PrefabDescription, Faults> SceneReader::ReadPrefab(std::string_view text, const std::string& file,
                                                            const std::string& name) {
    Faults errors;
    Reader reader(file, errors);
    reader.Begin();
    std::optional<PrefabDescription> prefab;
    try {
        std::optional<json> root = reader.Parse(text);
        // The empty path stands for the top of the file, so faults read "objects[0].id" here,
        // while a prefab defined within a scene has "prefabs." and its name in front.
        if (root) prefab = reader.ReadPrefab(*root, "", name);
    } catch (const std::exception& e) {
        reader.Error("", std::string("could not be read: ") + e.what());
    }
    return Outcome(std::move(prefab), std::move(errors));
}

}  // namespace furrow
