/*
 * Resumes component routines once their waits are over. Start runs a routine at once up to its
 * first wait and Step resumes the due ones later; both go through Advance, which records the next
 * wait from the engine's clocks. Stopping or ending a routine only marks its entry, since the list
 * may be in use further up the call stack; Step erases marked entries when no routine is running.
 */
#include "platform/engine/time/RoutineRunner.h"

#include "platform/engine/Engine.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"

#include <algorithm>

namespace furrow {

void RoutineRunner::Start(Component& owner, std::string name, Routine routine) {
    if (!routine.valid()) return;
    // Held by pointer so that `e` stays valid when the routine, in its first run, starts others
    // and the vector grows.
    auto entry = std::make_unique<Entry>(Entry{Ref<Component>(&owner), &owner, std::move(name), std::move(routine)});
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    // Set before the first run, so that a routine calling StopAll on its owner gets past the early
    // return there.
    owner.mayHaveRoutines_ = true;
    if (!Advance(e)) Finish(e);
}

bool RoutineRunner::Advance(Entry& e) {
    Component* owner = e.owner.get();
    if (owner == nullptr || e.stopped) return false;
    ++depth_;
    bool more = false;
    engine_.Guard(*owner, e.name.c_str(), [&] {
        more = e.routine.Resume();
        if (auto error = e.routine.error()) std::rethrow_exception(error);
    });
    --depth_;
    // Tested again because the routine may have been stopped while it ran.
    if (!more || e.stopped) return false;
    const RoutineWait& w = e.routine.wait();
    const Time& t = engine_.time();
    e.kind = w.kind;
    e.waitFrame = t.frameCount;
    // A two-second wait begun at time 10 resumes at 12, on the clock its kind names.
    e.resumeAt = w.seconds + (w.kind == RoutineWait::Kind::RealSeconds ? t.unscaledTime : t.time);
    return true;
}

void RoutineRunner::Finish(Entry& e) {
    if (e.stopped) return;
    e.stopped = true;
}

std::size_t RoutineRunner::Stop(Component& owner, const std::string& name) {
    std::size_t n = 0;
    for (auto& e : entries_)
        if (!e->stopped && e->ownerKey == &owner && e->name == name) Finish(*e), ++n;
    return n;
}

std::size_t RoutineRunner::StopAll(Component& owner) {
    if (!owner.mayHaveRoutines_) return 0;
    std::size_t n = 0;
    for (auto& e : entries_)
        if (!e->stopped && e->ownerKey == &owner) Finish(*e), ++n;
    owner.mayHaveRoutines_ = false;
    return n;
}

std::size_t RoutineRunner::running() const {
    return std::size_t(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped && e->owner; }));
}

void RoutineRunner::Step() {
    if (entries_.empty()) return;
    const Time& t = engine_.time();
    const std::size_t count = entries_.size();  // routines started now wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped) continue;
        if (!e.owner) {
            e.stopped = true;
            continue;
        }
        // Even a zero-second wait begun in this frame holds until frameCount moves on.
        if (e.waitFrame >= t.frameCount) continue;
        const bool due =
            e.kind == RoutineWait::Kind::NextFrame ||
            (e.kind == RoutineWait::Kind::ScaledSeconds ? t.time : t.unscaledTime) + kTimeEpsilon >= e.resumeAt;
        if (due && !Advance(e)) Finish(e);
    }
    if (depth_ == 0) std::erase_if(entries_, [](const auto& e) { return e->stopped; });
}

}  // namespace furrow
