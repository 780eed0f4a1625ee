#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace furrow {

// `furrow bench field [--items N] [--path line|serp] [--frames F] [--mode count|hide|idle]`
// (flags as `--flag VALUE` or `--flag=VALUE`): builds the field, runs one
// sweep and prints one line:
//   items=N frames=F path=P mode=M touches=T count_sum=S setup_ms=... sweep_ms=... us_per_frame=... peak_rss_kb=...
// us_per_frame divides the sweep by every frame run (F plus the two at the end).
// Returns 0, or 2 after a message on `err` when a flag cannot be used.
int RunFieldBenchCommand(const std::vector<std::string>& args);
int RunFieldBenchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace furrow
