#pragma once

#include "platform/prefs/PreferenceStore.h"

namespace furrow {

// Hands an Engine a preference store that the scenario runner keeps, so one
// profile (in memory or a file) outlives the Engine of a run and is there for
// the next one after a restart.
class BorrowedPreferenceStore final : public PreferenceStore {
public:
    explicit BorrowedPreferenceStore(PreferenceStore& owner) : owner_(owner) {}

    std::vector<std::string> Keys() const override { return owner_.Keys(); }
    void DeleteKey(const std::string& key) override { owner_.DeleteKey(key); }
    void Save() override { owner_.Save(); }
    void Tick(double realSeconds) override { owner_.Tick(realSeconds); }
    void Persist() override { owner_.Persist(); }
    std::optional<std::string> SaveFailure() const override { return owner_.SaveFailure(); }

protected:
    const PrefValue* Find(const std::string& key) const override;
    void Write(const std::string& key, PrefValue value) override;

private:
    PreferenceStore& owner_;
    mutable PrefValue lastRead_;  // what Find points at until the next read
};

}  // namespace furrow
