/*
 * Keeps named calls for components and runs those that are due. RunDue picks the earliest due
 * entry, updates it, makes the call under Guard and then searches again from scratch, so a call
 * may schedule or cancel others while it runs. Cancelling only marks entries done, which keeps
 * positions steady during the search; RunDue erases done and ownerless entries at its end.
 */
#include "platform/engine/time/Scheduler.h"

#include "platform/engine/Engine.h"
#include "platform/engine/objects/Component.h"

#include <algorithm>

namespace furrow {

void Scheduler::Schedule(Component& owner, std::string name, double due, double period, std::function<void()> call) {
    entries_.push_back({due, nextSeq_++, period, Ref<Component>(&owner), &owner, std::move(name),
                        std::make_shared<std::function<void()>>(std::move(call))});
}

std::size_t Scheduler::Cancel(const Component& owner, const std::string& name) {
    std::size_t n = 0;
    for (Entry& e : entries_)
        if (!e.done && e.ownerKey == &owner && e.name == name) e.done = true, ++n;
    return n;
}

std::size_t Scheduler::CancelAll(const Component& owner) {
    std::size_t n = 0;
    for (Entry& e : entries_)
        if (!e.done && e.ownerKey == &owner) e.done = true, ++n;
    return n;
}

bool Scheduler::IsScheduled(const Component& owner, const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.done && e.ownerKey == &owner && e.name == name && e.owner; });
}

std::size_t Scheduler::pending() const {
    return std::size_t(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.done && e.owner; }));
}

void Scheduler::RunDue(double now) {
    if (entries_.empty()) return;
    // Calls scheduled from here on get a number at or past this one, so the search below skips
    // them and the loop cannot feed itself.
    const std::uint64_t limit = nextSeq_;
    for (;;) {
        std::size_t best = entries_.size();
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Entry& e = entries_[i];
            if (e.done || e.seq >= limit || e.due > now + kTimeEpsilon) continue;
            if (best == entries_.size() || e.due < entries_[best].due ||
                (e.due == entries_[best].due && e.seq < entries_[best].seq))
                best = i;
        }
        if (best == entries_.size()) break;
        Entry& e = entries_[best];
        Component* owner = e.owner.get();
        if (owner == nullptr) {  // owner destroyed: the call is dropped
            e.done = true;
            continue;
        }
        // Copies keep the function and its name alive if the call makes the vector reallocate.
        auto call = e.call;
        const std::string name = e.name;
        // Marked before the call, so a one-shot call can schedule its own name again and does not
        // count as pending meanwhile.
        if (e.period < 0) {
            e.done = true;
        } else if (e.period > kTimeEpsilon) {
            // A late run catches up: due at 1 with a period of 0.5, a run at 2.2 makes the calls
            // for 1, 1.5 and 2 and leaves it due at 2.5.
            e.due += e.period;
        } else {
            // No period repeats once a frame: due again from now, and left
            // for the next frame by a sequence number past this run's limit.
            e.due = now;
            e.seq = nextSeq_++;
        }
        // `e` may be invalidated by the call (it can schedule or cancel).
        engine_.Guard(*owner, name.c_str(), [&] { (*call)(); });
    }
    std::erase_if(entries_, [](const Entry& e) { return e.done || !e.owner; });
}

}  // namespace furrow
