#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace furrow {

// The numbers are stored in profile files: never renumber them.
enum class PrefKind : int { Int = 0, Float = 1, String = 2 };

// Alternatives in PrefKind order, so a value's index is its kind.
using PrefValue = std::variant<int32_t, float, std::string>;

PrefKind KindOfValue(const PrefValue& value);

// All persistent state of the game: typed keys that hold one kind each.
// Writing a key with another kind replaces it; reading a key of another kind
// gives the same default as a missing key. Every write is visible at once.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    int32_t GetInt(const std::string& key) const { return GetInt(key, 0); }
    int32_t GetInt(const std::string& key, int32_t defaultValue) const;
    float GetFloat(const std::string& key) const { return GetFloat(key, 0.0f); }
    float GetFloat(const std::string& key, float defaultValue) const;
    std::string GetString(const std::string& key) const { return GetString(key, std::string()); }
    std::string GetString(const std::string& key, const std::string& defaultValue) const;

    void SetInt(const std::string& key, int32_t value) { Write(key, PrefValue(value)); }
    void SetFloat(const std::string& key, float value) { Write(key, PrefValue(value)); }
    void SetString(const std::string& key, std::string value) { Write(key, PrefValue(std::move(value))); }

    bool HasKey(const std::string& key) const { return Find(key) != nullptr; }
    std::optional<PrefKind> KindOf(const std::string& key) const;

    // Sorted, for tools and the scenario runner.
    virtual std::vector<std::string> Keys() const = 0;
    // For tools and tests: the game itself never deletes a key.
    virtual void DeleteKey(const std::string& key) = 0;

    // Commits and syncs everything written so far.
    virtual void Save() = 0;
    // Called once a frame with real time; persists writes that have waited about a second.
    virtual void Tick(double realSeconds) = 0;
    // Persists unsaved writes now (scene load, clean exit), without the full sync of Save.
    virtual void Persist() = 0;
    // While writes cannot be saved: what stops them and the file, as in
    // `disk full at "PATH"`, for the window to show. Nothing while saving works.
    virtual std::optional<std::string> SaveFailure() const { return std::nullopt; }

protected:
    virtual const PrefValue* Find(const std::string& key) const = 0;
    virtual void Write(const std::string& key, PrefValue value) = 0;
};

}  // namespace furrow
