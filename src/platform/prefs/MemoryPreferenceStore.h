#pragma once

#include "platform/prefs/PreferenceStore.h"

#include <map>

namespace furrow {

// Keeps everything in memory for the run: tests and ":memory:" profiles.
// The SQLite store builds on it as its read cache.
class MemoryPreferenceStore : public PreferenceStore {
public:
    std::vector<std::string> Keys() const override;
    void DeleteKey(const std::string& key) override;
    void Save() override {}
    void Tick(double) override {}
    void Persist() override {}

protected:
    const PrefValue* Find(const std::string& key) const override;
    void Write(const std::string& key, PrefValue value) override;

private:
    std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace furrow
