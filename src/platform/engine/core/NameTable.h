#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace furrow {

// The names of one engine's objects, each text held once however many
// objects bear it (a field of 20,000 "Flower"s): an object holds its entry,
// which lives while some object bears the name. A find by name looks the
// name up once and then compares entries, not texts.
class NameTable {
public:
    using Entry = std::pair<const std::string, std::uint32_t>;  // the name, how many objects bear it

    NameTable() = default;
    NameTable(const NameTable&) = delete;
    NameTable& operator=(const NameTable&) = delete;

    Entry* Acquire(std::string name);
    // One more object bearing the name of `entry` (a copy of an object).
    Entry* Acquire(Entry* entry) {
        ++entry->second;
        return entry;
    }
    void Release(Entry* entry);
    // The entry of a name that some object bears, or null.
    const Entry* Find(std::string_view name) const;
    std::size_t size() const { return names_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>> names_;
    Entry* last_ = nullptr;  // objects are often made in runs of one name: a scene's grid, a field
};

}  // namespace furrow
