#pragma once

namespace furrow {

// The process's peak resident set so far, in KiB (VmHWM); 0 where the system does not say.
long PeakResidentKiB();

}  // namespace furrow
