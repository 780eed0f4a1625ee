#pragma once

#include <functional>
#include <string>

namespace furrow {

// Receives one plain line for each problem worth telling the player or the log.
using MessageSink = std::function<void(const std::string&)>;

}  // namespace furrow
