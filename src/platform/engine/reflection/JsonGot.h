#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace furrow {

// The "got ..." half of a scene-data message: what kind of JSON value came
// ("got string"), or, for a number of the wrong kind or size, the number itself
// ("got 2.5"), since "got number" would not say what is wrong with it.
inline std::string Got(const nlohmann::json& value) { return std::string("got ") + value.type_name(); }
inline std::string GotValue(const nlohmann::json& value) {
    return value.is_number() ? "got " + value.dump() : Got(value);
}

}  // namespace furrow
