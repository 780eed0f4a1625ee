/*
 * Builds, wakes, runs and tears down the tree of game objects and their components. MakeObject and
 * AttachComponent take in new ones; SetActiveInHierarchy carries activation down the tree, waking
 * or disabling components and queuing their Start. Tick advances the clocks and calls frame hooks
 * on components that are started and live. Destroy only marks and queues: FlushQueue releases the
 * ids later, and Compact then frees the memory, so the raw pointers in the hook lists stay valid
 * while a hook loop runs. Hooks run through Guard, so one that throws is logged and the others
 * still run.
 */
#include "platform/engine/Engine.h"

#include "platform/engine/input/Input.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/MainThreadQueue.h"
#include "platform/engine/time/RoutineRunner.h"
#include "platform/engine/time/Scheduler.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <algorithm>
#include <atomic>

namespace furrow {

ObjectRegistry* Object::registry() const { return engine_ ? &engine_->registry() : nullptr; }

// Members are built in the order the header declares them. Scheduler and RoutineRunner receive the
// Engine before its object list and name table exist, so their constructors may keep the reference
// but not use those.
Engine::Engine()
    : prefs_(std::make_unique<MemoryPreferenceStore>()),
      input_(std::make_unique<Input>()),
      scheduler_(std::make_unique<Scheduler>(*this)),
      mainThread_(std::make_unique<MainThreadQueue>(log_, time_)),
      routines_(std::make_unique<RoutineRunner>(*this)) {}

Engine::~Engine() {
    // Objects go first, while preferences, routines and services still exist for their OnDisable
    // and OnDestroy hooks.
    DestroyAll(/*includePersistent=*/true);
    prefs_.reset();                       // a clean exit persists what was written
    servicesStamp_ = NewServicesStamp();  // what a service's destructor looks up is not taken from memory
    services_.clear();
}

// The first stamp is 1, so a FindService cache that still holds its initial 0 never matches. The
// counter is atomic because engines on different threads draw from it.
std::uint64_t Engine::NewServicesStamp() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void Engine::SetPrefs(std::unique_ptr<PreferenceStore> store) {
    // A null store is ignored because prefs() dereferences the pointer unchecked. Replacing
    // destroys the old store, and no values are carried over here.
    if (store) prefs_ = std::move(store);
}

// --- objects -----------------------------------------------------------------

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    return MakeObject(names_.Acquire(std::move(name)), parent);
}

GameObject& Engine::MakeObject(NameTable::Entry* name, Transform* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(name)));
    ++structureVersion_;
    GameObject& go = *objects_.back();
    go.engine_ = this;
    registry_.Register(go);
    // built_ is still false, so OnParentChanged leaves activation alone; it is settled below.
    if (parent) go.transform_.SetParent(parent, /*worldPositionStays=*/false);
    // Inside a construction scope waking waits for EndConstruction. Outside one the object becomes
    // active at once, and components added later are woken by AttachComponent.
    if (constructionDepth_ > 0) {
        constructing_.push_back(&go);
    } else {
        go.built_ = true;
        const GameObject* p = go.parent();
        if (!p || p->activeInHierarchy()) SetActiveInHierarchy(go, go.activeSelf_);
    }
    return go;
}

Component* Engine::AttachComponent(GameObject& go, std::unique_ptr<Component> component) {
    Component& c = *component;
    c.engine_ = this;
    ++structureVersion_;
    registry_.Register(c);
    c.gameObject_ = &go;
    go.components_.push_back(std::move(component));
    // Only components that report a hook enter its list, so the frame loops never visit the rest.
    const std::uint8_t hooks = c.FrameHooks();
    if (hooks & kFixedUpdateHook) fixedUpdaters_.push_back(&c);
    if (hooks & kUpdateHook) updaters_.push_back(&c);
    if (hooks & kLateUpdateHook) lateUpdaters_.push_back(&c);
    c.hearsPhysics_ = c.HearsPhysics();
    if (c.hearsPhysics_) go.hearsPhysics_ = true;
    // Last, because Awake may already use the object, the engine and the registry. An object under
    // construction has built_ false and is woken later.
    if (go.built_ && go.activeInHierarchy_) WakeComponent(c);
    return &c;
}

GameObject& Engine::CloneTree(const GameObject& original, Transform* parent, CloneMap& map) {
    // Name entries and tag numbers belong to one engine. Within the same engine they are reused
    // directly; from another they are looked up again by text.
    GameObject& copy = original.engine_ == this ? MakeObject(names_.Acquire(original.name_), parent)
                                                : CreateObject(original.name(), parent);
    // The map links each original id, of objects and components alike, to its copy;
    // RemapClonedReferences needs the whole tree in it.
    map[original.id()] = &copy;
    copy.tagId_ = original.engine_ == this ? original.tagId_ : tags_.IdOf(original.tag());
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    const Transform& from = original.transform_;
    copy.transform_.SetLocalPosition(from.localPosition());
    copy.transform_.SetLocalRotation(from.localRotation());
    copy.transform_.SetLocalScale(from.localScale());
    for (const auto& c : original.components_) {
        // A destroyed component stays in the list until Compact and must not be copied.
        if (!c->alive()) continue;
        Component* k = AttachComponent(copy, c->Clone());
        map[c->id()] = k;
    }
    for (Transform* child : from.children()) CloneTree(child->gameObject(), &copy.transform_, map);
    return copy;
}

GameObject& Engine::Instantiate(const GameObject& original, Transform* parent) {
    // The scope ends after the references are remapped, so Awake never runs on a half-made copy.
    // Inside an outer scope, waking waits for that one.
    ConstructionScope scope(*this);
    CloneMap map;
    GameObject& copy = CloneTree(original, parent, map);
    RemapClonedReferences(map);
    return copy;
}

GameObject& Engine::Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    ConstructionScope scope(*this);
    CloneMap map;
    GameObject& copy = CloneTree(original, parent, map);
    RemapClonedReferences(map);
    // Placed before the scope ends, so Awake and OnEnable find the copy at the requested position.
    copy.transform_.SetPositionAndRotation(position, rotation);
    return copy;
}

void Engine::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    std::vector<GameObject*> built;
    // Swapped out first: an Awake below may instantiate more, which opens a scope with a list of
    // its own.
    built.swap(constructing_);
    // All are marked before any wakes, because activation passed down from a parent skips children
    // that are not built.
    for (GameObject* go : built) go->built_ = true;
    // Wake in creation order (file order for scenes); an object woken early by
    // an Awake that activated it is skipped here.
    for (GameObject* go : built) {
        if (!go->alive() || go->activeInHierarchy_ || go->destroyQueued_) continue;
        // The whole chain of own flags must be on: a switched-on grandchild under a switched-off
        // child stays asleep.
        bool active = true;
        for (const GameObject* g = go; g && active; g = g->parent()) active = g->activeSelf_;
        if (active) SetActiveInHierarchy(*go, true);
    }
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    // DestroyAll tests the flag on roots only, so marking the root keeps the entire tree.
    root->persistent_ = true;
}

GameObject* Engine::Find(const std::string& nameOrPath) const {
    if (nameOrPath.find('/') == std::string::npos) {
        // Equal names share one table entry, so the search compares pointers instead of text.
        const NameTable::Entry* name = names_.Find(nameOrPath);
        if (!name) return nullptr;  // no object bears it
        for (const auto& go : objects_)
            if (go->alive() && go->activeInHierarchy_ && go->name_ == name) return go.get();
        return nullptr;
    }
    for (GameObject* go : ObjectsAtPath(nameOrPath))
        if (go->activeInHierarchy_) return go;
    return nullptr;
}

std::vector<GameObject*> Engine::ObjectsAtPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // "Root/Child/Leaf" splits into "Root" and "Child/Leaf". With no slash the rest is empty and
    // the root itself is the match.
    const std::string_view rootName = path.substr(0, slash);
    const std::string below = slash == std::string_view::npos ? std::string() : std::string(path.substr(slash + 1));
    std::vector<GameObject*> found;
    const NameTable::Entry* root = names_.Find(rootName);
    if (!root) return found;
    for (const auto& go : objects_) {
        if (!go->alive() || go->parent() || go->name_ != root) continue;
        Transform* t = below.empty() ? &go->transform_ : go->transform_.Find(below);
        if (t) found.push_back(&t->gameObject());
    }
    return found;
}

// --- life cycle ----------------------------------------------------------------

void Engine::OnParentChanged(GameObject& go) {
    if (physics_) physics_->ParentChanged(go);
    if (!go.built_) return;
    const GameObject* p = go.parent();
    // An active object moved under an inactive parent is disabled, and it wakes again when moved
    // out.
    SetActiveInHierarchy(go, go.activeSelf_ && (!p || p->activeInHierarchy_));
}

void Engine::SetActiveInHierarchy(GameObject& go, bool active) {
    if (go.activeInHierarchy_ == active) return;
    // Set before any hook runs, so a nested call for the same state returns at once, and a hook
    // that flips the state ends the loop below.
    go.activeInHierarchy_ = active;
    // The tag index holds active objects only, which is why finds by tag miss hidden ones.
    if (active) tags_.Add(go);
    else tags_.Remove(go);
    // Hooks may add components or change this object's state: index loops
    // over the count at the start, and re-check the object each time.
    const std::size_t n = go.components_.size();
    for (std::size_t i = 0; i < n && go.activeInHierarchy_ == active; ++i) {
        Component& c = *go.components_[i];
        if (!c.alive()) continue;
        if (active) {
            WakeComponent(c);
        } else {
            DisableComponent(c);
            // DisableComponent leaves routines alone; they stop here because the whole object goes
            // inactive.
            if (c.mayHaveRoutines_) routines_->StopAll(c);
        }
    }
    if (go.transform_.childCount() != 0) SetChildrenActiveInHierarchy(go);
}

void Engine::SetChildrenActiveInHierarchy(GameObject& go) {
    // A copy, since a hook may move or add children during the walk.
    const std::vector<Transform*> children = go.transform_.children();
    for (Transform* t : children) {
        GameObject& child = t->gameObject();
        if (child.alive() && child.built_) SetActiveInHierarchy(child, go.activeInHierarchy_ && child.activeSelf_);
    }
}

void Engine::WakeComponent(Component& c) {
    if (!c.awoken_) {
        // Set before the call, so Awake runs once even if it throws or leads back here.
        c.awoken_ = true;
        Guard(c, "Awake", [&] { c.Awake(); });
    }
    // Checked after Awake, which may have disabled the component or switched off its object. A
    // disabled component still gets its Awake.
    if (c.enabled_ && c.alive() && c.gameObject_->activeInHierarchy_) EnableComponent(c);
}

void Engine::EnableComponent(Component& c) {
    if (c.live_) return;
    c.live_ = true;
    Guard(c, "OnEnable", [&] { c.OnEnable(); });
    // OnEnable may have switched the component off again, in which case no Start is queued.
    // started_ also keeps Start from running again after a later enable.
    if (c.started_ || c.startQueued_ || !c.live_) return;
    if (!c.FrameHooks()) {
        c.started_ = true;  // nothing waits on its Start: a field of colliders stays off the queue
        return;
    }
    c.startQueued_ = true;
    pendingStart_.emplace_back(&c);
}

void Engine::DisableComponent(Component& c) {
    if (!c.live_) return;
    // Cleared before the hook, so disabling twice, as destruction may do, calls OnDisable once.
    c.live_ = false;
    Guard(c, "OnDisable", [&] { c.OnDisable(); });
}

void Engine::ReportFailure(const Component& c, const char* what, const char* reason) {
    log_.Error(std::string(c.TypeName()) + " on " + (c.gameObject_ ? c.gameObject_->name() : std::string("?")) + ": " +
               what + " failed: " + reason);
}

// --- frames ------------------------------------------------------------------

void Engine::Tick(double realSeconds) {
    // Written as a negation so that NaN is turned to 0 along with negative values.
    if (!(realSeconds >= 0)) realSeconds = 0;
    ++time_.frameCount;
    time_.unscaledDeltaTime = float(realSeconds);
    time_.unscaledTime += realSeconds;
    // A 1 s stall with a 0.25 s limit and scale 0.5 gives 0.125 s of game time, while unscaledTime
    // still gains the full second.
    const double scaled = std::min(realSeconds, time_.maximumDeltaTime) * time_.timeScale;
    time_.deltaTime = float(scaled);
    time_.time += scaled;
    fixedAccumulator_ += scaled;

    inFrame_ = true;
    RunStarts();
    RunFixedSteps();
    RunStarts();  // what a fixed step or a trigger switched on starts before this Update
    RunHook(updaters_, &Component::Update, "Update");
    if (mainThread_->pending() != 0) mainThread_->RunDue();
    if (!scheduler_->empty()) scheduler_->RunDue(time_.time);
    if (!routines_->empty()) routines_->Step();
    RunHook(lateUpdaters_, &Component::LateUpdate, "LateUpdate");
    inFrame_ = false;

    input_->EndFrame();
    // Queued destroys finish before the scene manager's end-of-frame work.
    FlushDestroyed();
    if (scenes_) scenes_->EndOfFrame();
    prefs_->Tick(realSeconds);
}

void Engine::StartPending() {
    std::vector<Ref<Component>> starting;
    // A Start that enables further components fills the fresh queue, which the next RunStarts call
    // takes.
    starting.swap(pendingStart_);
    for (const Ref<Component>& ref : starting) {
        Component* c = ref.get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->live_) continue;  // queued again when next enabled
        if (DestroyQueued(*c)) continue;         // it goes at the end of this frame, unstarted
        c->started_ = true;
        Guard(*c, "Start", [&] { c->Start(); });
    }
}

bool Engine::DestroyQueued(const Component& c) {
    if (c.destroyQueued_) return true;
    // Destroy marks only its target, so a doomed parent is found by walking up.
    for (const GameObject* go = c.gameObject_; go; go = go->parent())
        if (go->destroyQueued_) return true;
    return false;
}

void Engine::RunFixedSteps() {
    const double step = time_.fixedDeltaTime;
    const float frameDelta = time_.deltaTime;
    // With a step of 0.02 and 0.05 gathered, two steps run and 0.01 is kept for later frames. The
    // epsilon lets a sum that rounding left just short of a step count as one.
    while (fixedAccumulator_ + kTimeEpsilon >= step) {
        fixedAccumulator_ -= step;
        time_.fixedTime += step;
        // FixedUpdate reads the step as its deltaTime; the frame's own value is put back after the
        // loop.
        time_.deltaTime = float(step);
        time_.inFixedStep = true;
        RunHook(fixedUpdaters_, &Component::FixedUpdate, "FixedUpdate");
        if (physics_) physics_->FixedStep(float(step));
        time_.inFixedStep = false;
    }
    time_.deltaTime = frameDelta;
}

void Engine::CallHook(const std::vector<Component*>& list, void (Component::*hook)(), const char* name) {
    // Components added during the loop wait for the next frame.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Tested at each turn, because an earlier hook in the same loop may have disabled this
        // component.
        if (c->started_ && c->live_) Guard(*c, name, [&] { (c->*hook)(); });
    }
}

// --- destruction -----------------------------------------------------------------

void Engine::Destroy(Object* target) {
    if (target == nullptr || !target->alive()) {
        log_.Warning("Destroy: the object is already gone");
        return;
    }
    auto* go = dynamic_cast<GameObject*>(target);
    auto* c = go ? nullptr : dynamic_cast<Component*>(target);
    if (!go && !c) return;
    if (go ? go->destroyQueued_ : c->destroyQueued_) {
        log_.Warning("Destroy: " + (go ? go->name() : std::string(c->TypeName()) + " on " + c->gameObject_->name()) +
                     " is already being destroyed");
        return;
    }
    if (go) go->destroyQueued_ = true;
    else c->destroyQueued_ = true;
    // The id is queued, not the pointer, so an object that goes earlier is simply not found.
    destroyQueue_.push_back(target->id());
}

void Engine::FlushQueue() {
    // OnDisable and OnDestroy may queue more destroys; those are handled in this same flush.
    while (!destroyQueue_.empty()) {
        std::vector<ObjectId> batch;
        batch.swap(destroyQueue_);
        for (ObjectId id : batch) {
            Object* o = registry_.Find(id);  // looked up again: it may be gone already
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                // Switching the tree off first gives its live components their OnDisable before
                // the first OnDestroy.
                if (go->activeInHierarchy_) SetActiveInHierarchy(*go, false);
                if (go->alive()) DestroyTree(*go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(*c);
            }
        }
    }
    Compact();
}

void Engine::DestroyComponentNow(Component& c) {
    if (!c.alive()) return;
    DisableComponent(c);
    routines_->StopAll(c);
    // A component that never woke gets no OnDestroy.
    if (c.awoken_) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
    // Delayed calls and routines are cleared after OnDestroy because that hook may have started
    // some.
    scheduler_->CancelAll(c);
    routines_->StopAll(c);
    registry_.Release(c.id_);  // its id reads empty from here on
    ++structureVersion_;
    needsCompaction_ = true;
}

void Engine::DestroyTree(GameObject& go) {
    // Copied because each child removes itself from this list as it goes. Children are destroyed
    // before their parent's components.
    const std::vector<Transform*> children = go.transform_.children();
    for (Transform* t : children)
        if (t->gameObject().alive()) DestroyTree(t->gameObject());
    for (std::size_t i = 0; i < go.components_.size(); ++i) DestroyComponentNow(*go.components_[i]);
    // An object still active here must leave the tag index, or the index would keep a pointer to
    // freed memory.
    if (go.activeInHierarchy_) tags_.Remove(go), go.activeInHierarchy_ = false;
    if (Transform* p = go.transform_.parent()) {
        p->RemoveChild(&go.transform_);
        go.transform_.parent_ = nullptr;
    }
    registry_.Release(go.id_);
    ++structureVersion_;
    needsCompaction_ = true;
}

void Engine::DestroyAll(bool includePersistent) {
    auto doomed = [&](const GameObject& go) {
        // Only roots are picked, since DestroyTree takes the children along.
        return go.alive() && !go.parent() && (includePersistent || !go.persistent_);
    };
    // Everything is disabled before anything is destroyed. The list is walked
    // by index rather than copied (a field's worth of roots at each unload);
    // objects a hook makes are past the count taken at the start of a walk.
    for (std::size_t i = 0, n = objects_.size(); i < n; ++i) {
        GameObject& go = *objects_[i];
        if (doomed(go) && go.activeInHierarchy_) SetActiveInHierarchy(go, false);
    }
    for (std::size_t i = 0, n = objects_.size(); i < n; ++i) {
        GameObject& go = *objects_[i];
        if (doomed(go)) DestroyTree(go);
    }
    FlushDestroyed();
}

void Engine::Compact() {
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    // The hook lists are purged first: testing alive() needs the dead components' memory, which
    // the next two steps free.
    for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
        std::erase_if(*list, [](const Component* c) { return !c->alive(); });
    for (auto& go : objects_)
        if (go->alive()) go->components_.erase_if([](const auto& c) { return !c->alive(); });
    std::erase_if(objects_, [](const auto& go) { return !go->alive(); });
}

}  // namespace furrow
