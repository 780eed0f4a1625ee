/*
 * Counts the bearers of each name and drops the entry with its last one.
 */
#include "platform/engine/core/NameTable.h"

namespace furrow {

NameTable::Entry* NameTable::Acquire(std::string name) {
    // Map nodes don't move on a rehash, so entries already handed out stay valid.
    if (!last_ || last_->first != name) last_ = &*names_.try_emplace(std::move(name), 0).first;
    ++last_->second;
    return last_;
}

void NameTable::Release(Entry* entry) {
    if (--entry->second > 0) return;
    if (entry == last_) last_ = nullptr;
    names_.erase(names_.find(entry->first));
}

const NameTable::Entry* NameTable::Find(std::string_view name) const {
    const auto it = names_.find(name);
    return it == names_.end() ? nullptr : &*it;
}

}  // namespace furrow
