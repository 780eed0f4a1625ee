#pragma once

#include "app/ScreenCrawler.h"
#include "platform/text/ExpectedFwd.h"

#include <map>
#include <string>
#include <vector>

namespace furrow {

// A fault's key, the same from crawl to crawl: "screen | kind | element".
std::string FaultKey(const CrawledScreen& screen, const CrawlFault& fault);

// The faults known and owned by an issue, by key: lines "ISSUE | screen | kind
// | element"; blank lines and lines starting with # are skipped.
Expected<std::map<std::string, int>> ReadKnownFaults(const std::string& path);

// What a crawl found against what was known.
struct CrawlVerdict {
    std::vector<std::string> unknown;  // found, not on the list
    std::vector<std::string> gone;     // on the list, no longer found
    bool ok() const { return unknown.empty() && gone.empty(); }
};
CrawlVerdict JudgeCrawl(const std::vector<CrawledScreen>& screens, const std::map<std::string, int>& known);

// DIR/index.html: every screen's picture, the steps that reached it, where
// its buttons lead and its faults, known ones marked with their issue.
Expected<> WriteContactSheet(const std::string& path, const std::vector<CrawledScreen>& screens,
                             const std::vector<std::string>& notes, const std::map<std::string, int>& known,
                             const CrawlVerdict& verdict, double seconds);

}  // namespace furrow
