#pragma once

#include <functional>
#include <string>

namespace furrow {

// Receives one plain line for each problem worth telling the player or the log.
using MessageSink = std::function<void(const std::string&)>;

// Hands the message on to whoever listens, if anyone does.
inline void Tell(const MessageSink& sink, const std::string& message) {
    if (sink) sink(message);
}

}  // namespace furrow
