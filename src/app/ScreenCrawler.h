#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace furrow {

class DrawnScreen;
class Engine;

// One thing a player does on a screen: clicks an element (by its path) or
// presses a key (by its name).
struct CrawlStep {
    bool key = false;
    std::string what;

    std::string Describe() const { return key ? "press " + what : "click " + what; }
    bool operator==(const CrawlStep&) const = default;
};

// Where a crawl starts: a fresh run of the game from the first scene, made
// ready by the hooks below (prefs set, a level opened, a dialog shown) before
// the player's clicks begin. A root that cannot start is skipped.
struct CrawlRoot {
    std::string name;
    // On the fresh Engine before its first scene loads (prefs, clock).
    std::function<void(Engine&)> prepare;
    // Right after the first scene is loaded, before its first frame; false
    // when the root cannot start here.
    std::function<bool(Engine&)> afterFirstScene;
    // Game seconds to let run before the screen counts as reached.
    double startSeconds = 6;
    // A player's steps from there (closing a level's objective).
    std::vector<CrawlStep> steps;
    // Once those have run: what reaches the root's screen (a key, a call).
    std::function<bool(Engine&, DrawnScreen&)> reach;
    double reachSeconds = 0;  // game seconds `reach` takes to show its screen
};

// The screen a run of the game shows: its scene, its level and the panels
// (images holding buttons) shown on its canvases, in drawing order.
struct ScreenId {
    std::string name;             // "MyMenu > MainMenu + ShopPanel"
    std::set<std::string> parts;  // the scene, the level and each panel
    bool operator==(const ScreenId& other) const { return name == other.name; }
};
ScreenId IdentifyScreen(Engine& engine, bool settingsOpen);

struct CrawlFault {
    std::string kind;
    std::string element;  // empty for faults of the whole screen
    std::string detail;
};

struct CrawledScreen {
    std::string name;  // the signature: scene, level and the panels shown
    std::string root;
    std::vector<CrawlStep> path;
    std::string picture;  // file name beside the sheet
    std::vector<CrawlFault> faults;
    std::vector<std::string> leadsTo;  // "step -> screen" for the sheet
};

// Visits every screen a player reaches from the roots by clicking what is
// clickable and pressing Escape, depth first, through the window's own input,
// on game time of 1/60 s a frame, and finds on each what would strand or
// confuse a player.
class ScreenCrawler {
public:
    struct Window {
        DrawnScreen* screen = nullptr;
        // A fresh run of the game is about to be shown.
        std::function<void()> newRun;
        // One frame of the game, drawn.
        std::function<void(Engine&)> showFrame;
    };

    ScreenCrawler(Window window, std::function<std::unique_ptr<Engine>()> newEngine, std::string outDir);
    ~ScreenCrawler();

    void Crawl(const CrawlRoot& root);
    const std::vector<CrawledScreen>& screens() const { return screens_; }
    // Why a root or a step could not be carried out, for the summary.
    const std::vector<std::string>& notes() const { return notes_; }

private:
    void Visit(const CrawlRoot& root, const std::vector<CrawlStep>& path, const ScreenId& id);
    bool Restart(const CrawlRoot& root);
    bool ReachAgain(const CrawlRoot& root, const std::vector<CrawlStep>& path, const ScreenId& id);
    ScreenId Here() const;
    bool Act(const CrawlStep& step);
    void Settle();
    void ShowFrame();
    void Run(double seconds);
    void DeliverInput();
    std::vector<CrawlStep> StepsHere() const;
    std::set<std::string> NoticesShown() const;
    // A notice that came up on a screen since closed, still shown here; a
    // notice coming up now belongs to this screen.
    void CheckNotices(const ScreenId& id, bool cameUpHere);
    CrawledScreen* Find(const std::string& name);
    void AddFault(CrawledScreen& screen, CrawlFault fault);

    Window window_;
    std::function<std::unique_ptr<Engine>()> newEngine_;
    std::string outDir_;
    std::unique_ptr<Engine> engine_;
    std::vector<CrawledScreen> screens_;
    std::vector<std::string> notes_;
    std::map<std::string, std::set<std::string>> noticesAtEntry_;  // by screen
    std::map<std::string, ScreenId> noticeOwner_;                  // notice -> the screen it came up on
};

// The share of the picture's pixels that have its commonest colour, and that colour.
// The crawl's pictures are "screen-NNN.png", numbered from 1 in the order the
// screens were found; the name of a picture an earlier crawl left.
std::string CrawlPictureName(std::size_t number);
bool IsCrawlPicture(const std::string& fileName);

double CommonestColourShare(const std::vector<std::uint8_t>& rgb, std::uint32_t& colour);

}  // namespace furrow
