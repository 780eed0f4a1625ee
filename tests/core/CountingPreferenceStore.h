#pragma once

#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <memory>

namespace furrow::test {

// The in-memory store, counting flushes and reads.
class CountingPreferenceStore : public MemoryPreferenceStore {
public:
    void Save() override { ++saves; }
    int saves = 0;
    mutable int reads = 0;

    // Puts a fresh counting store into the engine.
    static CountingPreferenceStore& InstallIn(Engine& engine) {
        auto store = std::make_unique<CountingPreferenceStore>();
        CountingPreferenceStore& ref = *store;
        engine.SetPrefs(std::move(store));
        return ref;
    }

protected:
    const PrefValue* Find(const std::string& key) const override {
        ++reads;
        return MemoryPreferenceStore::Find(key);
    }
};

}  // namespace furrow::test
