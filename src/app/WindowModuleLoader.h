#pragma once

#include "platform/render/WindowModule.h"

namespace furrow {

// The window front end's module, loaded the first time a command asks for
// it and kept for the rest of the process; it fails when it is missing or
// from another build of the game.
const Expected<const WindowModule*>& LoadWindowModule();

// Works when a window can open here; otherwise says why not, in plain words.
Expected<> CanOpenWindow();

}  // namespace furrow
