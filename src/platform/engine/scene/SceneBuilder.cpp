/*
 * Creates engine objects from checked descriptions in stages. BuildObjects makes the objects and
 * components and records ids, built objects and field values still to be set; LinkAndFill then
 * joins parents, marks persistent objects and sets the fields. The split lets an object refer to
 * another one that comes later in the file. BuildPrefab runs both stages with an id table of its
 * own, and BuildScene shares one table across all entries, then joins grid copies to their parents
 * last.
 */
#include "platform/engine/scene/SceneBuilder.h"

#include "platform/engine/Engine.h"
#include "platform/engine/physics/PhysicsLayers.h"
#include "platform/engine/reflection/ObjectIdResolver.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/engine/scene/PrefabLibrary.h"
#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace furrow {

namespace {

// Field values waiting until every id has its object. The description is only borrowed, so the
// scene or prefab it belongs to must outlive the build.
struct PendingFields {
    Component* component;
    const ComponentDescription* description;
};

// Pairs a made object with the description it came from, which LinkAndFill needs for the parent id
// and the persistent flag.
struct Built {
    GameObject* object;
    const ObjectDescription* description;
};

// Sets only what the file states. For a prefab instance, an absent value leaves what the prefab
// gave the copy.
void ApplyOverrides(Engine& engine, GameObject& go, const ObjectDescription& o) {
    if (o.name) go.SetName(*o.name);
    if (o.tag) go.SetTag(*o.tag);
    if (o.layer) {
        if (std::optional<int> layer = engine.Service<PhysicsLayers>().Find(*o.layer)) go.SetLayer(*layer);
        else
            engine.log().Error("Scene build: " + go.name() + ": layer \"" + *o.layer +
                               "\" is not one of physics.layers; it stays on Default");
    }
    if (o.active) go.SetActive(*o.active);
    Transform& t = go.transform();
    if (o.position) t.SetLocalPosition(*o.position);
    if (o.rotation) t.SetLocalEulerAngles(*o.rotation);
    if (o.scale) t.SetLocalScale(*o.scale);
}

// The part of a built prefab copy at a path of names below it ("" is the copy).
GameObject* PartOf(GameObject& root, const std::string& path) {
    // Takes one name per round: "Hitch/Arm" looks for a child "Hitch", then for "Arm" below it. An
    // unknown name makes the result null, and among children of the same name the last one wins.
    GameObject* at = &root;
    std::size_t begin = 0;
    while (at && begin < path.size()) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string name = path.substr(begin, end - begin);
        GameObject* next = nullptr;
        for (Transform* child : at->transform().children())
            if (child->gameObject().name() == name) next = &child->gameObject();
        at = next;
        begin = end + 1;
    }
    return at;
}

// Objects first (so every id has its object), then parents, then fields.
void BuildObjects(Engine& engine, SceneBuilder& builder, const PrefabLibrary& prefabs,
                  const std::vector<const ObjectDescription*>& objects, Transform* rootParent, ObjectIdResolver& ids,
                  std::vector<Built>& built, std::vector<PendingFields>& fields) {
    for (const ObjectDescription* o : objects) {
        GameObject* go = nullptr;
        if (!o->prefab.empty()) {
            const PrefabDescription* prefab = prefabs.Find(o->prefab);
            if (!prefab) {
                engine.log().Error("Scene build: prefab " + Quoted(o->prefab) + " is gone; object " +
                                   std::to_string(o->id) + " is skipped");
                continue;
            }
            // The copy comes back with the prefab's own fields already set, so overrides queued
            // below are applied later and win over them.
            go = &builder.BuildPrefab(*prefab, rootParent);
            for (const auto& [path, id] : o->partIds)
                if (GameObject* part = PartOf(*go, path)) ids.Add(id, *part);
            for (const PrefabOverride& set : o->overrides) {
                Component* target = nullptr;
                // Found by the same path and type the reader checked; the value waits in the queue
                // because its references are ids of the scene, whose objects may not exist yet.
                if (GameObject* part = PartOf(*go, set.object))
                    target = TypeRegistry::FindComponent(*part, set.component.type->name());
                if (target) fields.push_back({target, &set.component});
                else
                    engine.log().Error("Scene build: " + go->name() + ": no " + set.component.type->name() + " at \"" +
                                       set.object + "\" to set");
            }
        } else {
            go = &engine.CreateObject(o->name.value_or("GameObject"), rootParent);
            for (const ComponentDescription& c : o->components) {
                std::unique_ptr<Component> made = c.type->Create();
                if (!made) continue;
                Component* attached = go->AddComponent(std::move(made));
                // Switched off while the construction scope still holds back waking.
                if (!c.enabled) attached->SetEnabled(false);
                fields.push_back({attached, &c});
            }
        }
        ApplyOverrides(engine, *go, *o);
        ids.Add(o->id, *go);
        built.push_back({go, o});
    }
}

// Deepest objects first, so each one joins a parent that has none yet and
// SetParent's loop check takes one step however deep the hierarchy is.
// Siblings have the same depth and keep their file order.
std::vector<std::size_t> ParentingOrder(const std::vector<Built>& built) {
    // Depth is found by walking up until a settled object, a root or a parent outside this list.
    // If A's parent is B and B's is C, the walk is A, B, C; counted from its end, C gets 0, B 1
    // and A 2. The order is then A, B, C: A joins B while B has no parent yet, and B joins C after
    // that.
    constexpr int kUnknown = -1, kOnWalk = -2;
    std::unordered_map<std::int64_t, std::size_t> index;
    for (std::size_t i = 0; i < built.size(); ++i) index.emplace(built[i].description->id, i);
    std::vector<int> depth(built.size(), kUnknown);
    std::vector<std::size_t> walk;
    for (std::size_t start = 0; start < built.size(); ++start) {
        walk.clear();
        std::optional<std::size_t> at = start;
        while (at && depth[*at] == kUnknown) {
            depth[*at] = kOnWalk;
            walk.push_back(*at);
            const std::optional<std::int64_t>& parent = built[*at].description->parent;
            const auto found = parent ? index.find(*parent) : index.end();
            at = found == index.end() ? std::nullopt : std::optional(found->second);
        }
        // Continues from the depth of the settled object reached, or from 0 when the walk ended
        // without one. The two markers are negative, so they are not taken for a depth.
        int next = at && depth[*at] >= 0 ? depth[*at] + 1 : 0;
        for (auto it = walk.rbegin(); it != walk.rend(); ++it) depth[*it] = next++;
    }
    std::vector<std::size_t> order(built.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return depth[a] > depth[b]; });
    return order;
}

void LinkAndFill(Engine& engine, const std::vector<Built>& built, ObjectIdResolver& ids,
                 const std::vector<PendingFields>& fields) {
    // Positions in the file are local to the parent, so joining must keep the local values and not
    // the world ones.
    for (std::size_t i : ParentingOrder(built))
        if (const Built& b = built[i]; b.description->parent)
            if (GameObject* parent = ids.Find(*b.description->parent))
                b.object->transform().SetParent(&parent->transform(), /*worldPositionStays=*/false);
    for (const Built& b : built)
        if (b.description->persistent) engine.DontDestroyOnLoad(*b.object);
    // Comes last, when the objects of this build and their components exist for references to
    // point at. A value that cannot be set is logged and the rest still apply.
    for (const PendingFields& p : fields)
        for (const auto& [field, value] : p.description->fields) {
            if (const Expected<> set = field->Of(*p.component).SetJson(value, ids); !set)
                engine.log().Error("Scene build: " + p.component->gameObject().name() + "." + field->name() + ": " +
                                   set.error());
        }
}

}  // namespace

GameObject& SceneBuilder::BuildPrefab(const PrefabDescription& prefab, Transform* parent) {
    std::vector<const ObjectDescription*> objects;
    for (const ObjectDescription& o : prefab.objects) objects.push_back(&o);
    // Ids in a prefab count only within one copy, so a fresh table keeps two copies, or a copy and
    // the scene around it, from mixing up their ids.
    ObjectIdResolver ids;
    std::vector<Built> built;
    std::vector<PendingFields> fields;
    BuildObjects(engine_, *this, prefabs_, objects, nullptr, ids, built, fields);
    LinkAndFill(engine_, built, ids, fields);
    // The first description is the root. The reader refuses a prefab instance inside a prefab, so
    // no object it describes is skipped for a missing prefab and the front of the list is that
    // root.
    GameObject& root = *built.front().object;
    if (parent) root.transform().SetParent(parent, /*worldPositionStays=*/false);
    return root;
}

void SceneBuilder::BuildScene(const SceneDescription& scene, Transform* under) {
    std::vector<const ObjectDescription*> objects;
    ObjectIdResolver ids;
    std::vector<Built> built;
    std::vector<PendingFields> fields;
    std::vector<std::pair<GameObject*, std::int64_t>> gridParents;
    // Entries are built one by one so that objects wake in file order, grids included.
    for (const auto& entry : scene.entries) {
        if (const auto* o = std::get_if<ObjectDescription>(&entry)) {
            // An object with a parent in the file starts without one, since that parent may come
            // later; LinkAndFill joins them.
            BuildObjects(engine_, *this, prefabs_, {o}, o->parent ? nullptr : under, ids, built, fields);
            continue;
        }
        const GridDescription& g = std::get<GridDescription>(entry);
        const PrefabDescription* prefab = prefabs_.Find(g.prefab);
        if (!prefab || g.count[0] == 0 || g.count[1] == 0) continue;
        // The first copy is built from its description; the rest are copies of it.
        GameObject* first = nullptr;
        for (int z = 0; z < g.count[1]; ++z)
            for (int x = 0; x < g.count[0]; ++x) {
                // Later copies are taken from the first one after it received its name, tag and
                // position, so the position has to be set anew on each.
                GameObject& copy = first ? engine_.Instantiate(*first) : BuildPrefab(*prefab, nullptr);
                if (!first) first = &copy;
                if (g.name) copy.SetName(*g.name);
                // For the first copy this compares its own tag. Once that is set, the test fails
                // for the later copies, which rely on Instantiate to carry the tag over.
                if (g.tag && !first->CompareTag(*g.tag)) copy.SetTag(*g.tag);
                // With origin (10, 0, 5) and spacing 2 by 3, the copy at x = 1, z = 2 lands at
                // (12, 0, 11). A row along x is finished before z moves on.
                copy.transform().SetLocalPosition(g.origin + Vector3{x * g.spacing[0], 0, z * g.spacing[1]});
                if (g.parent) gridParents.emplace_back(&copy, *g.parent);
                else if (under) copy.transform().SetParent(under, /*worldPositionStays=*/false);
            }
    }
    LinkAndFill(engine_, built, ids, fields);
    // Grid copies join only now because their parent may stand after the grid in the file.
    for (const auto& [copy, parentId] : gridParents)
        if (GameObject* parent = ids.Find(parentId)) copy->transform().SetParent(&parent->transform(), false);
}

}  // namespace furrow
