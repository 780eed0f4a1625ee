/*
 * Gives engine tests a component that leaves a trace of the hooks called on it, and a helper that
 * ticks the engine at 60 frames a second. Recorders can share one journal, which shows the order
 * of hooks across objects; fixed and late updates are only counted.
 */
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/objects/Component.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace furrow::test {

// Writes "<label>.<Hook>" to a shared journal for every life-cycle hook.
class Recorder : public Component {
    FURROW_COMPONENT(Recorder)
public:
    Recorder() = default;
    Recorder(std::vector<std::string>* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { ++fixedUpdates; }
    void Update() override {
        ++updates;
        // The throwing update is already counted but leaves no journal line.
        if (throwInUpdate) throw std::runtime_error("boom");
        Note("Update");
    }
    void LateUpdate() override { ++lateUpdates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    int updates = 0, fixedUpdates = 0, lateUpdates = 0;
    bool throwInUpdate = false;

private:
    void Note(const char* hook) {
        if (journal_) journal_->push_back(label_ + "." + hook);
    }
    // Not owned, and written to as late as OnDestroy, so it must live longer than the component.
    std::vector<std::string>* journal_ = nullptr;
    std::string label_;
};

inline constexpr double kFrame = 1.0 / 60.0;

inline void Frames(Engine& e, int n) {
    for (int i = 0; i < n; ++i) e.Tick(kFrame);
}

}  // namespace furrow::test
