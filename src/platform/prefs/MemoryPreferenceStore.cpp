/*
 * Keeps the values in a sorted map, so Keys lists them in ascending order.
 */
#include "platform/prefs/MemoryPreferenceStore.h"

namespace furrow {

std::vector<std::string> MemoryPreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) {
        keys.push_back(entry.first);
    }
    return keys;
}

// Erasing a key that is not there does nothing.
void MemoryPreferenceStore::DeleteKey(const std::string& key) { values_.erase(key); }

// The pointer leads into the map and must not be used after its key is deleted.
const PrefValue* MemoryPreferenceStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void MemoryPreferenceStore::Write(const std::string& key, PrefValue value) {
    values_.insert_or_assign(key, std::move(value));
}

}  // namespace furrow
