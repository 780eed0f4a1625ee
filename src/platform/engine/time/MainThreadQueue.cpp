/*
 * Holds posted work in items_ until its due time, then runs it in order, logging a failure without
 * stopping the items after it.
 */
#include "platform/engine/time/MainThreadQueue.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/time/Time.h"

#include <algorithm>
#include <exception>

namespace furrow {

void MainThreadQueue::Post(double realDelay, std::string what, std::function<void()> work) {
    if (!work) return;
    items_.push_back({time_.unscaledTime + std::max(0.0, realDelay), nextSeq_++, std::move(what), std::move(work)});
}

void MainThreadQueue::RunDue() {
    const double now = time_.unscaledTime;
    std::vector<Item> due;
    auto isDue = [now](const Item& item) { return item.due <= now + kTimeEpsilon; };
    for (Item& item : items_)
        if (isDue(item)) due.push_back(std::move(item));
    // Moving an item out leaves its due number intact, so the same test finds it again. Removing
    // the items before running them means work that calls Post adds to items_, not to the list
    // being run.
    std::erase_if(items_, isDue);
    std::sort(due.begin(), due.end(),
              [](const Item& a, const Item& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (Item& item : due) {
        try {
            item.work();
        } catch (const std::exception& e) {
            log_.Error(item.what + " failed: " + e.what());
        } catch (...) {
            log_.Error(item.what + " failed: unknown exception");
        }
    }
}

}  // namespace furrow
