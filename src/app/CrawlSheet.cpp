/*
 * Judges what a crawl found against a list of known faults and writes the result as one HTML page.
 * ReadKnownFaults turns the list into a map from fault key to issue number, JudgeCrawl compares
 * that map with the keys of the faults found, and WriteContactSheet looks the same keys up again
 * to mark each fault. FaultKey ties the three together: a listed fault counts as known only if its
 * text equals the key exactly. No state is kept between calls, so the page and the verdict agree
 * only when both are given the same screens and map.
 */
#include "app/CrawlSheet.h"

#include "platform/engine/settings/DataFiles.h"
#include "platform/text/Expected.h"
#include "platform/text/NumberParser.h"
#include "platform/text/Quoted.h"

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>

namespace furrow {

namespace {

// Carriage returns go too, so a list saved with Windows line ends reads the same. Text of nothing
// but blanks returns early, because substr would throw on npos.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Works character by character into a new string, so the & of an entity just written is not
// escaped again. Single quotes pass unchanged: the result fits element text and double-quoted
// attributes.
std::string Html(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

// An empty element becomes "-", so the key still has its three parts: screen "boot", kind "K" and
// no element give "boot | K | -". Lists on disk hold these keys, so a change of format here turns
// their entries into gone ones and the faults into unknown ones.
std::string FaultKey(const CrawledScreen& screen, const CrawlFault& fault) {
    return screen.name + " | " + fault.kind + " | " + (fault.element.empty() ? "-" : fault.element);
}

Expected<std::map<std::string, int>> ReadKnownFaults(const std::string& path) {
    const Expected<std::string> text = ReadTextFile(path);
    if (!text) return Fail("the known faults " + Quoted(path) + ": " + text.error());
    std::istringstream in(*text);
    std::map<std::string, int> known;
    std::string line;
    // The count goes up for skipped lines as well, so the number in the error is the line's place
    // in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        line = Trimmed(line);
        if (line.empty() || line.front() == '#') continue;
        // Only the first bar splits the line, as the key has bars of its own. In "12 | boot | K |
        // -" the bar is found at 2, the issue is "12" and the key starts at 5.
        const std::size_t bar = line.find(" | ");
        const std::string issue = bar == std::string::npos ? std::string() : line.substr(0, bar);
        // A line without a bar arrives here with an empty issue and must be refused, since bar + 3
        // below means nothing for it. The key's own parts are not checked: a misspelt one shows up
        // later as gone.
        const std::optional<int> owner = ParseNumber<int>(issue);
        if (!owner || *owner <= 0)
            return Fail(path + ":" + std::to_string(number) + ": expected \"ISSUE | screen | kind | element\"");
        // If a key is listed twice, emplace keeps the first issue and ignores the second.
        known.emplace(Trimmed(line.substr(bar + 3)), *owner);
    }
    return known;
}

CrawlVerdict JudgeCrawl(const std::vector<CrawledScreen>& screens, const std::map<std::string, int>& known) {
    CrawlVerdict verdict;
    // A set, so a fault met twice under one key is judged once, and the unknown keys come out
    // sorted.
    std::set<std::string> found;
    for (const CrawledScreen& screen : screens)
        for (const CrawlFault& fault : screen.faults) found.insert(FaultKey(screen, fault));
    for (const std::string& key : found)
        if (!known.contains(key)) verdict.unknown.push_back(key);
    // These entries carry their issue number as text, so they are for reading and can't be looked
    // up as keys.
    for (const auto& [key, issue] : known)
        if (!found.contains(key)) verdict.gone.push_back(key + " (issue " + std::to_string(issue) + ")");
    return verdict;
}

Expected<> WriteContactSheet(const std::string& path, const std::vector<CrawledScreen>& screens,
                             const std::vector<std::string>& notes, const std::map<std::string, int>& known,
                             const CrawlVerdict& verdict, double seconds) {
    std::ostringstream html;
    // Counts each fault on each screen, while verdict.unknown holds distinct keys: one unknown
    // fault seen twice under the same key is 2 faults but 1 unknown.
    std::size_t faults = 0;
    for (const CrawledScreen& screen : screens) faults += screen.faults.size();
    html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Furrow: every screen</title>\n"
         << "<style>body{font-family:sans-serif;margin:1em;background:#eee}"
            ".screen{display:inline-block;vertical-align:top;width:400px;margin:6px;padding:8px;background:#fff;"
            "border:2px solid #8a8}.faulty{border-color:#c33}img{width:400px;border:1px solid #999}"
            "h2{font-size:14px;margin:4px 0}p,li{font-size:12px;margin:2px 0}.fault{color:#b00}"
            ".known{color:#a60}details{font-size:12px}</style></head><body>\n"
         << "<h1>Every screen a player reaches</h1>\n<p>" << screens.size() << " screens, " << faults
         << " faults, crawled in " << int(seconds) << " s. Unknown faults: " << verdict.unknown.size()
         << "; listed faults no longer found: " << verdict.gone.size() << ".</p>\n";
    // Every fault in one list first, each linked to its screen.
    html << "<ol>\n";
    for (std::size_t i = 0; i < screens.size(); ++i)
        for (const CrawlFault& fault : screens[i].faults) {
            const std::string key = FaultKey(screens[i], fault);
            const auto issue = known.find(key);
            // The link target s1, s2 and so on has to match the id given to the screen's box
            // further down; both are the index plus one.
            html << "<li class=\"" << (issue == known.end() ? "fault" : "known") << "\"><a href=\"#s" << i + 1 << "\">"
                 << Html(key) << "</a>"
                 << (issue == known.end() ? " (unknown)" : " (issue " + std::to_string(issue->second) + ")")
                 << "</li>\n";
        }
    html << "</ol>\n";
    for (const std::string& gone : verdict.gone)
        html << "<p class=\"known\">no longer found: " << Html(gone) << "</p>\n";
    for (const std::string& note : notes) html << "<p>" << Html(note) << "</p>\n";
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const CrawledScreen& screen = screens[i];
        html << "<div class=\"screen" << (screen.faults.empty() ? "" : " faulty") << "\" id=\"s" << i + 1 << "\">\n<h2>"
             << Html(screen.name) << "</h2>\n";
        if (!screen.picture.empty())
            html << "<a href=\"" << screen.picture << "\"><img src=\"" << screen.picture << "\"></a>\n";
        html << "<p>from " << Html(screen.root) << ":";
        // No steps means the screen is the one its root starts on.
        if (screen.path.empty()) html << " (its start)";
        for (const CrawlStep& step : screen.path) html << "<br>&rarr; " << Html(step.Describe());
        html << "</p>\n<ul>\n";
        for (const CrawlFault& fault : screen.faults) {
            const auto issue = known.find(FaultKey(screen, fault));
            html << "<li class=\"" << (issue == known.end() ? "fault" : "known") << "\"><b>" << Html(fault.kind)
                 << "</b> " << Html(fault.element) << (fault.detail.empty() ? "" : ": ") << Html(fault.detail)
                 << (issue == known.end() ? "" : " (issue " + std::to_string(issue->second) + ")") << "</li>\n";
        }
        html << "</ul>\n<details><summary>" << screen.leadsTo.size() << " steps tried</summary>\n";
        for (const std::string& step : screen.leadsTo) html << Html(step) << "<br>\n";
        html << "</details>\n</div>\n";
    }
    html << "</body></html>\n";
    // The page is built whole in memory and written in this one call, so a failure is reported
    // once and has no half-built HTML behind it.
    if (const Expected<> written = WriteFileAtomically(path, html.str()); !written)
        return Fail("the contact sheet " + written.error());
    return {};
}

}  // namespace furrow
