#pragma once

#include <string>
#include <vector>

namespace furrow {

// What a header needs to declare a call that can fail; its callers include
// Expected.h, which says how to read one.
struct Failure;
template <class T = void, class E = Failure>
class Expected;

// Every fault a reader found, one line each ("menu.json: objects[3]: ...").
using Faults = std::vector<std::string>;

}  // namespace furrow
