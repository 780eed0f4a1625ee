/*
 * Typed reads over a store's variants: each getter looks its key up with the derived class's Find
 * and lets one template choose between value and default.
 */
#include "platform/prefs/PreferenceStore.h"

namespace furrow {
namespace {

template <typename T>
T ValueOr(const PrefValue* value, T defaultValue) {
    if (value != nullptr) {
        // No conversion between kinds: an Int 3 read as float with default 0.5 gives 0.5.
        if (const T* typed = std::get_if<T>(value)) {
            return *typed;
        }
    }
    return defaultValue;
}

}  // namespace

// SqlitePreferenceStore writes this same index as a row's kind, so reordering the alternatives
// would misread existing profiles.
PrefKind KindOfValue(const PrefValue& value) { return static_cast<PrefKind>(value.index()); }

int32_t PreferenceStore::GetInt(const std::string& key, int32_t defaultValue) const {
    return ValueOr(Find(key), defaultValue);
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    return ValueOr(Find(key), defaultValue);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return ValueOr(Find(key), defaultValue);
}

std::optional<PrefKind> PreferenceStore::KindOf(const std::string& key) const {
    const PrefValue* value = Find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    return KindOfValue(*value);
}

}  // namespace furrow
