/*
 * Translates between an enum's names and integers by scanning one list of pairs in order, so the
 * first pair wins when a name or value occurs twice.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace furrow {

// The names of an enum's values, as scene files and scripts write them.
class EnumInfo {
public:
    explicit EnumInfo(std::vector<std::pair<std::string, std::int64_t>> values) : values_(std::move(values)) {}

    std::optional<std::int64_t> ValueOf(std::string_view name) const {
        for (const auto& [n, v] : values_)
            if (n == name) return v;
        return std::nullopt;
    }
    // The result points into values_, so it must not outlive this object.
    const std::string* NameOf(std::int64_t value) const {
        for (const auto& [n, v] : values_)
            if (v == value) return &n;
        return nullptr;
    }
    const std::vector<std::pair<std::string, std::int64_t>>& values() const { return values_; }

private:
    std::vector<std::pair<std::string, std::int64_t>> values_;
};

}  // namespace furrow
