#pragma once

#include <string>

namespace furrow {

// A sound as data: the window front end synthesises or loads it by name,
// headless runs only time it.
struct AudioClip {
    std::string name;
    float length = 0;  // seconds
};

}  // namespace furrow
