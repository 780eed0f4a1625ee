/*
 * Remembers the first stop signal in a flag that the program polls between frames.
 */
#include "app/StopSignal.h"

#include <csignal>

namespace furrow {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void Stop(int signal) {
    // The default action is put back before the raise, so the second signal ends the process.
    if (stopSignal != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    stopSignal = signal;
}

}  // namespace

void CatchStopSignals() {
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
}

bool StopRequested() { return stopSignal != 0; }

std::string StopSignalName() {
    if (stopSignal == 0) return {};
    return stopSignal == SIGINT ? "Ctrl-C" : "SIGTERM";
}

}  // namespace furrow
