#pragma once

#include <string>

namespace furrow {

class Component;

namespace MenuAnalytics {

// A screen reports that it opened: one event named `eventName`, with a
// parameter of the same name holding "started".
void ScreenStarted(const Component& screen, const std::string& eventName);

} // namespace MenuAnalytics

} // namespace furrow
