/*
 * Reads the process status line by line; stol skips the leading blanks and stops before the unit.
 */
#include "app/PeakMemory.h"

#include <fstream>
#include <string>

namespace furrow {

long PeakResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

}  // namespace furrow
