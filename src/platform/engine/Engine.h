#pragma once

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Reflected.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/NameTable.h"
#include "platform/engine/core/ObjectRegistry.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/TagIndex.h"
#include "platform/engine/time/Time.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace furrow {

class Component;
class GameObject;
class Input;
class MainThreadQueue;
class Physics;
class RoutineRunner;
class Scheduler;
class PreferenceStore;
class SceneManager;
class Transform;
struct Quaternion;
struct Vector3;

// One run of the application: every scene object, the clocks, the scheduler,
// routines, physics, input, log, preference store and services. Nothing is
// shared between two Engines.
//
// A frame (Tick) runs, in order: Start of components that became enabled and
// active since the last frame; the fixed steps due (FixedUpdate, then physics);
// Start of components switched on during them; Update; work due in the
// main-thread queue; due delayed calls, then routine steps; LateUpdate; then,
// at the end of the frame, the destroys queued during it and a requested scene
// load. A component whose destroy is queued before its first frame never
// starts, so it gets no Start and no Update.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- objects ---------------------------------------------------------
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // A copy of `original` with its children and components, same active
    // flags and local pose, under `parent`.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    // Takes effect at the end of the frame: the object (with its children) or
    // component is disabled, OnDestroy runs, and handles read empty.
    void Destroy(Object* target);
    void Destroy(Object& target) { Destroy(&target); }
    void DontDestroyOnLoad(GameObject& object);

    // Objects built inside a scope wake (Awake, OnEnable) together, in
    // creation order, when the outermost scope ends.
    class ConstructionScope {
    public:
        explicit ConstructionScope(Engine& e) : engine_(e) { ++engine_.constructionDepth_; }
        ~ConstructionScope() { engine_.EndConstruction(); }
        ConstructionScope(const ConstructionScope&) = delete;

    private:
        Engine& engine_;
    };

    // --- finds -------------------------------------------------------------
    // First active object with that name, or a path "Root/Child/Leaf" from a
    // scene root.
    GameObject* Find(const std::string& nameOrPath) const;
    // Every object, active or not, at a path "Root/Child/Leaf" (or a bare
    // root name), under each root of that name in creation order.
    std::vector<GameObject*> ObjectsAtPath(std::string_view path) const;
    GameObject* FindWithTag(const std::string& tag) const { return tags_.First(tag); }
    const std::vector<GameObject*>& FindGameObjectsWithTag(const std::string& tag) const { return tags_.Objects(tag); }
    std::size_t CountWithTag(const std::string& tag) const { return tags_.Count(tag); }
    // A tag's number in this engine, for callers that count often: looked up
    // once, it spares each count hashing the text. Numbers are per engine.
    std::uint32_t TagIdOf(const std::string& tag) { return tags_.IdOf(tag); }
    std::size_t CountWithTag(std::uint32_t tagId) const { return tags_.Count(tagId); }
    // G is GameObject: a parameter so that only a caller of a find needs the
    // whole of GameObject.h, not every user of the engine.
    template <class T, class G = GameObject>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const std::unique_ptr<G>& go : objects_) {
            if (!go->alive() || (!includeInactive && !go->activeInHierarchy())) continue;
            if (T* t = go->template GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T, class G = GameObject>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const std::unique_ptr<G>& go : objects_)
            if (go->alive() && (includeInactive || go->activeInHierarchy()))
                for (T* t : go->template GetComponents<T>()) out.push_back(t);
        return out;
    }
    // Changes whenever an object or a component is made or destroyed: a list
    // of finds taken at one value holds (its members may since have been
    // shown or hidden) while the value stays.
    std::uint64_t structureVersion() const { return structureVersion_; }
    // Every object, in creation order (children included).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // --- frames --------------------------------------------------------------
    // One frame of `realSeconds` real time (scaled by the time scale for the game).
    void Tick(double realSeconds);
    bool inFrame() const { return inFrame_; }
    const Time& time() const { return time_; }
    void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    // The most real time one frame feeds the game (0.25 s unless set); never
    // less than one fixed step, so the fixed steps always keep up.
    void SetMaximumDeltaTime(double seconds) {
        time_.maximumDeltaTime = seconds > Time::kFixedDeltaTime ? seconds : Time::kFixedDeltaTime;
    }
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // --- parts of the run -------------------------------------------------------
    Log& log() { return log_; }
    Input& input() { return *input_; }
    Scheduler& scheduler() { return *scheduler_; }
    RoutineRunner& routines() { return *routines_; }
    // Where outside services post what must reach the game on the main thread.
    MainThreadQueue& mainThread() { return *mainThread_; }
    // Made on first use; defined in physics/ and scene/, which build on the engine.
    Physics& physics();
    SceneManager& scenes();
    const TagIndex& tags() const { return tags_; }
    ObjectRegistry& registry() { return registry_; }
    PreferenceStore& prefs() { return *prefs_; }
    // Replaces the preference store (an in-memory one until a profile is opened).
    void SetPrefs(std::unique_ptr<PreferenceStore> store);

    // Services and per-run game state, one instance per type, created on first
    // use (with the Engine when T takes an Engine&).
    template <class T>
    T& Service() {
        if (T* t = FindService<T>()) return *t;
        std::unique_ptr<T> made;
        if constexpr (std::is_constructible_v<T, Engine&>) made = std::make_unique<T>(*this);
        else made = std::make_unique<T>();
        T& ref = *made;
        SetService<T>(std::move(made));
        return ref;
    }
    template <class T>
    T* FindService() const {
        // Asked many times a frame (every singleton's instance), and a look-up
        // by type hashes the type's name: each type keeps its last answer, for
        // this thread, while the stamp of the engine's services stays.
        struct Last {
            std::uint64_t stamp = 0;
            T* service = nullptr;
        };
        thread_local Last last;
        if (last.stamp == servicesStamp_) return last.service;
        auto it = serviceIndex_.find(std::type_index(typeid(T)));
        if (it == serviceIndex_.end()) return nullptr;
        last = {servicesStamp_, static_cast<T*>(services_[it->second]->get())};
        return last.service;
    }
    template <class T>
    void SetService(std::unique_ptr<T> service) {
        auto holder = std::make_unique<ServiceHolder<T>>(std::move(service));
        auto [it, added] = serviceIndex_.try_emplace(std::type_index(typeid(T)), services_.size());
        if (added) {
            services_.push_back(std::move(holder));
        } else {
            services_[it->second] = std::move(holder);
            servicesStamp_ = NewServicesStamp();  // the answers kept for the one replaced are stale
        }
    }

    // Runs a component hook; an exception becomes a log line and the frame goes on.
    template <class F>
    bool Guard(const Component& c, const char* what, F&& f) {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            ReportFailure(c, what, e.what());
        } catch (...) {
            ReportFailure(c, what, "unknown exception");
        }
        return false;
    }
    // Delivers a physics message (from physics, or a scenario's touch):
    // calls `hook` on every enabled component of an active object whose class
    // overrides a physics message. The others would only run the empty default.
    template <class F, class G = GameObject>
    void SendToComponents(G& target, const char* what, F&& hook) {
        if (!target.activeInHierarchy()) return;
        const std::size_t n = target.components_.size();
        for (std::size_t i = 0; i < n && i < target.components_.size(); ++i) {
            auto& c = *target.components_[i];
            if (c.live_ && c.hearsPhysics_) Guard(c, what, [&] { hook(c); });
        }
    }

    // Called by Transform.
    void NotifyTransformChanged(GameObject& object) {
        if (physics_) physics_->TransformChanged(object);
    }
    void OnParentChanged(GameObject& object);

private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;

    struct ServiceBase {
        virtual ~ServiceBase() = default;
        virtual void* get() = 0;
    };
    template <class T>
    struct ServiceHolder final : ServiceBase {
        explicit ServiceHolder(std::unique_ptr<T> p) : ptr(std::move(p)) {}
        void* get() override { return ptr.get(); }
        std::unique_ptr<T> ptr;
    };

    void ReportFailure(const Component& c, const char* what, const char* reason);
    GameObject& MakeObject(NameTable::Entry* name, Transform* parent);
    void EndConstruction();
    GameObject& CloneTree(const GameObject& original, Transform* parent, CloneMap& map);
    Component* AttachComponent(GameObject& object, std::unique_ptr<Component> component);

    // Life cycle.
    void SetActiveInHierarchy(GameObject& object, bool active);
    // Most objects (a field's items) have no children: they skip the copy of the list.
    void SetChildrenActiveInHierarchy(GameObject& object);
    void WakeComponent(Component& c);     // Awake once, then enable if it can
    void EnableComponent(Component& c);   // OnEnable and queue Start
    void DisableComponent(Component& c);  // OnDisable
    // The frame's steps check for work inline, so a frame with nothing to
    // start, destroy or call costs no calls.
    void RunStarts() {
        if (!pendingStart_.empty()) StartPending();
    }
    void StartPending();
    // It or an ancestor of its object is to be destroyed at the end of the frame.
    static bool DestroyQueued(const Component& c);
    void RunFixedSteps();
    void RunHook(const std::vector<Component*>& list, void (Component::*hook)(), const char* name) {
        if (!list.empty()) CallHook(list, hook, name);
    }
    void CallHook(const std::vector<Component*>& list, void (Component::*hook)(), const char* name);

    // Destruction.
    void FlushDestroyed() {
        if (!destroyQueue_.empty() || needsCompaction_) FlushQueue();
    }
    void FlushQueue();
    void DestroyTree(GameObject& object);
    void DestroyComponentNow(Component& c);
    void DestroyAll(bool includePersistent);
    void Compact();

    // Declared first so they outlive the objects whose hooks may use them.
    Log log_;
    std::vector<std::unique_ptr<ServiceBase>> services_;
    std::unordered_map<std::type_index, std::size_t> serviceIndex_;
    // Unique among every engine of the process, and new whenever a service is replaced.
    static std::uint64_t NewServicesStamp();
    std::uint64_t servicesStamp_ = NewServicesStamp();
    std::unique_ptr<PreferenceStore> prefs_;

    ObjectRegistry registry_;
    Time time_;
    double fixedAccumulator_ = 0;
    // Held by pointer so that this header does not pull their headers into
    // every file of the game; made in the constructor, in this order.
    std::unique_ptr<Input> input_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<MainThreadQueue> mainThread_;
    std::unique_ptr<RoutineRunner> routines_;
    std::unique_ptr<EngineSystem> physics_;
    std::unique_ptr<EngineSystem> scenes_;
    TagIndex tags_;
    NameTable names_;  // outlives the objects, which hold entries of it

    std::vector<std::unique_ptr<GameObject>> objects_;
    // Components that override a frame hook, in creation order.
    std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<ObjectId> destroyQueue_;
    std::vector<GameObject*> constructing_;
    int constructionDepth_ = 0;
    std::uint64_t structureVersion_ = 0;
    bool inFrame_ = false;
    bool needsCompaction_ = false;
    bool quitRequested_ = false;
};

}  // namespace furrow
