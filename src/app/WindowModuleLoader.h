#pragma once

#include "platform/render/WindowModule.h"

#include <string>

namespace furrow {

// The window front end's module, loaded the first time a command asks for
// it and kept for the rest of the process; it fails when it is missing or
// from another build of the game.
const Expected<const WindowModule*>& LoadWindowModule();

// Empty when a window can open here; otherwise why not, in plain words.
std::string WhyNoWindow();

}  // namespace furrow
