#pragma once

#include <cstddef>
#include <string_view>

namespace furrow {

class Component;

// Whether `index` lies inside an array of `size` entries; outside is a log
// line naming the array, and the caller skips the step.
bool InArray(const Component& menu, int index, std::size_t size, std::string_view array);

}  // namespace furrow
