/*
 * Plays the game by itself to map its screens. Crawl starts a root in a fresh engine and hands its
 * first screen to Visit, which saves a picture, looks for faults, then tries the steps the screen
 * offers and calls itself on a screen not met before. Since a step may leave the screen,
 * ReachAgain first brings the game back, replaying the path from a restart when it has moved on.
 * Screens are told apart by the name IdentifyScreen builds. Layout and picture come from the last
 * drawn frame, so Settle ends by drawing one while the game still runs.
 */
#include "app/ScreenCrawler.h"

#include "farm/FarmField.h"
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/TimeOfDay.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DrawnScreen.h"
#include "platform/engine/ui/ModalPanel.h"
#include "platform/text/Expected.h"
#include "road/RoadScene.h"
#include "session/LevelSetup.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace furrow {

namespace {

constexpr double kFrame = 1.0 / 60;
// After a step the game runs until its screen has stood still this long, at
// least the first count and at most the last (the cap of waiting per click).
constexpr int kLeastFrames = 20, kStillFrames = 40, kMostFrames = 300;
// More than this share of the window in one colour says nothing is drawn.
constexpr double kBlankShare = 0.95;
// A crawl that finds more screens than this has lost its way.
constexpr std::size_t kMostScreens = 150;

template <class T>
bool Enabled(const GameObject& object) {
    const T* component = object.GetComponent<T>();
    return component && component->enabled();
}

// Looks at direct children only: a button deeper down counts for the object just above it, which
// Panels reaches on its own walk.
bool HoldsButtons(const GameObject& object) {
    for (const Transform* child : object.transform().children())
        if (child->gameObject().activeInHierarchy() && Enabled<Button>(child->gameObject())) return true;
    return false;
}

// A screen is named by what holds its buttons, pictured or not: a menu over
// a 3D backdrop (or a canvas of its own) has no picture behind its buttons.
void Panels(const GameObject& object, std::vector<std::string>& out) {
    // A hidden object hides all below it, so the walk ends here. A holder is listed before any
    // holder nested in it.
    if (!object.activeInHierarchy()) return;
    if (HoldsButtons(object)) out.push_back(object.name());
    for (const Transform* child : object.transform().children()) Panels(child->gameObject(), out);
}

// std::includes needs both ranges sorted, which std::set gives.
bool IsSubset(const std::set<std::string>& part, const std::set<std::string>& whole) {
    return std::includes(whole.begin(), whole.end(), part.begin(), part.end());
}

std::string PathWords(const std::vector<CrawlStep>& path) {
    std::string words;
    for (const CrawlStep& step : path) words += (words.empty() ? "" : ", ") + step.Describe();
    return words.empty() ? "(start)" : words;
}

}  // namespace

// Builds the name and the parts side by side. The name decides whether two screens are the same,
// and keeps the order of the panels. The parts are a set, so CheckNotices can ask whether a screen
// still holds all that another had. Two panels with one name appear twice in the name but once in
// the parts.
ScreenId IdentifyScreen(Engine& engine, bool settingsOpen) {
    ScreenId id;
    const std::string scene = engine.scenes().activeScene().name;
    id.name = scene;
    id.parts.insert("scene " + scene);
    for (const LevelSetup* level : engine.FindObjectsOfType<LevelSetup>()) {
        id.name += " [" + level->gameObject().name() + "]";
        id.parts.insert("level " + level->gameObject().name());
        break;
    }
    // A level whose field has been worked is another picture: the traces of the work.
    for (const FarmField* field : engine.FindObjectsOfType<FarmField>())
        if (field->workedItems() > 0) {
            id.name += " (field worked)";
            id.parts.insert("field worked");
            break;
        }
    // The road in another setting or light is another picture too.
    if (const RoadScene* road = engine.FindObjectOfType<RoadScene>()) {
        static const char* const kSettings[] = {"city", "countryside", "desert"};
        static const char* const kTimes[] = {"morning", "noon", "night"};
        // Clamped because the values index the three-entry tables: an environment of 5 reads as 2,
        // "desert".
        const int setting = std::clamp(road->environment(), 0, 2);
        const int time = std::clamp(int(engine.Service<SceneLighting>().timeOfDay()), 0, 2);
        const std::string look = std::string(kSettings[setting]) + " at " + kTimes[time];
        id.name += " (" + look + ")";
        id.parts.insert(look);
    }
    std::vector<std::string> panels;
    for (const Canvas* canvas : CanvasesInDrawOrder(engine)) Panels(canvas->gameObject(), panels);
    if (settingsOpen) panels.push_back("settings");
    for (std::size_t i = 0; i < panels.size(); ++i) {
        id.name += (i == 0 ? " > " : " + ") + panels[i];
        id.parts.insert("panel " + panels[i]);
    }
    return id;
}

// At least three digits: 7 gives screen-007.png and 1000 gives screen-1000.png. The 32 bytes just
// hold the longest 64-bit number: 7 + 20 + 4 characters and the terminator.
std::string CrawlPictureName(std::size_t number) {
    char file[32];
    std::snprintf(file, sizeof file, "screen-%03zu.png", number);
    return file;
}

bool IsCrawlPicture(const std::string& fileName) {
    constexpr std::string_view kFront = "screen-", kBack = ".png";
    // The length test comes first, so front and back cannot share characters and the subtraction
    // below cannot wrap. It asks for 14 characters: screen-12.png with 13 is refused,
    // screen-012.png goes on to the digit test.
    if (fileName.size() < kFront.size() + 3 + kBack.size() || !fileName.starts_with(kFront) ||
        !fileName.ends_with(kBack))
        return false;
    const std::string_view digits(fileName.data() + kFront.size(), fileName.size() - kFront.size() - kBack.size());
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Packs each pixel's three bytes into one 0xRRGGBB key and counts the keys. On equal counts the
// smaller key wins, so the answer does not hang on the order of the hash map. A picture without
// pixels gives 1.0 and leaves colour as it was, which Visit reports as blank.
double CommonestColourShare(const std::vector<std::uint8_t>& rgb, std::uint32_t& colour) {
    std::unordered_map<std::uint32_t, std::size_t> counts;
    const std::size_t pixels = rgb.size() / 3;
    for (std::size_t i = 0; i < pixels; ++i)
        ++counts[std::uint32_t(rgb[3 * i]) << 16 | std::uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2]];
    std::size_t most = 0;
    for (const auto& [c, n] : counts)
        if (n > most || (n == most && c < colour)) {
            most = n;
            colour = c;
        }
    return pixels == 0 ? 1.0 : double(most) / double(pixels);
}

ScreenCrawler::ScreenCrawler(Window window, std::function<std::unique_ptr<Engine>()> newEngine, std::string outDir)
    : window_(std::move(window)), newEngine_(std::move(newEngine)), outDir_(std::move(outDir)) {}

ScreenCrawler::~ScreenCrawler() = default;

// Needs an engine: ReachAgain, which may find none after a failed restart, tests engine_ first.
ScreenId ScreenCrawler::Here() const { return IdentifyScreen(*engine_, window_.screen->settingsOpen()); }

void ScreenCrawler::Crawl(const CrawlRoot& root) {
    if (!Restart(root)) return;
    const ScreenId id = Here();
    if (Find(id.name)) return;  // another root's screen: crawled already
    Visit(root, {}, id);
}

// The first load, hook or step that fails turns started off and the ones after it are skipped. On
// failure the engine is dropped and a note kept, so true is the only result after which Here may
// be called.
bool ScreenCrawler::Restart(const CrawlRoot& root) {
    engine_.reset();       // the old run exits cleanly before the next one starts
    noticeOwner_.clear();  // a notice belongs to its run of the game
    engine_ = newEngine_();
    window_.newRun();
    if (root.prepare) root.prepare(*engine_);
    bool started = engine_->scenes().sceneCount() > 0 && LoggedLoad(engine_->log(), engine_->scenes().LoadSceneNow(0));
    if (started && root.afterFirstScene) started = root.afterFirstScene(*engine_);
    if (started) {
        Run(root.startSeconds);
        // Steps click by the layout, so a drawn frame must come before the first of them; Run
        // draws none.
        if (!root.steps.empty()) Settle();
        for (const CrawlStep& step : root.steps) started = started && !engine_->quitRequested() && Act(step);
        started = started && (!root.reach || root.reach(*engine_, *window_.screen));
        if (started) {
            // The reach hook may have left clicks or keys waiting; they go in before its game time
            // runs.
            DeliverInput();
            Run(root.reachSeconds);
        }
    }
    if (!started) {
        notes_.push_back("the crawl root \"" + root.name + "\" could not start");
        engine_.reset();
        return false;
    }
    Settle();
    return true;
}

void ScreenCrawler::ShowFrame() {
    // Must be asked for before the frame is drawn, as Visit measures and saves that picture.
    window_.screen->KeepNextPicture();
    window_.showFrame(*engine_);
}

// Not drawn: only frames that take input in or are looked at are.
void ScreenCrawler::Run(double seconds) {
    for (int i = 0; i < int(seconds / kFrame) && !engine_->quitRequested(); ++i) engine_->Tick(kFrame);
}

// Drawn frames while the clicks and keys go in, and one to hand the last tap to the game.
void ScreenCrawler::DeliverInput() {
    while (window_.screen->inputPending() && !engine_->quitRequested()) ShowFrame();
    if (!engine_->quitRequested()) ShowFrame();
}

// Counts the ticks in a row that leave the screen's name the same; a change sets the count back to
// 0. A screen that does not change stops after 40 ticks, and one whose last change falls on frame
// 10 stops on frame 50. One that keeps changing is taken as it stands after 300.
void ScreenCrawler::Settle() {
    ScreenId last = Here();
    for (int frame = 0, still = 0; frame < kMostFrames && !engine_->quitRequested(); ++frame) {
        // Not drawn: only the last frame is looked at.
        engine_->Tick(kFrame);
        ScreenId now = Here();
        still = now == last ? still + 1 : 0;
        last = std::move(now);
        if (frame >= kLeastFrames && still >= kStillFrames) break;
    }
    if (!engine_->quitRequested()) ShowFrame();
}

// Looks the element up by path in the latest layout, as it may have moved since the step was
// listed. False means that the key was refused or the element is not there. A step that makes the
// game quit still returns true, so callers test quitRequested before they ask for the screen.
bool ScreenCrawler::Act(const CrawlStep& step) {
    if (step.key) {
        if (!window_.screen->PressKey(step.what)) return false;
    } else {
        const LayoutFacts& facts = window_.screen->layout();
        const auto e = std::find_if(facts.elements.begin(), facts.elements.end(),
                                    [&](const LayoutElement& element) { return element.path == step.what; });
        if (e == facts.elements.end()) return false;
        window_.screen->Click(e->rect.center());
    }
    DeliverInput();
    if (!engine_->quitRequested()) Settle();
    return true;
}

bool ScreenCrawler::ReachAgain(const CrawlRoot& root, const std::vector<CrawlStep>& path, const ScreenId& id) {
    // When the last step left the game on this screen, a restart is spared.
    if (engine_ && !engine_->quitRequested() && Here() == id) return true;
    if (!Restart(root)) return false;
    for (const CrawlStep& step : path)
        if (engine_->quitRequested() || !Act(step)) break;
    // Checked by name after the replay, since the same steps need not end on the same screen.
    if (engine_ && !engine_->quitRequested() && Here() == id) return true;
    notes_.push_back("could not come back to \"" + id.name + "\" by " + PathWords(path) + " from " + root.name);
    return false;
}

std::vector<CrawlStep> ScreenCrawler::StepsHere() const {
    // The window's settings screen takes every click; Escape closes it.
    if (window_.screen->settingsOpen()) return {{true, "Escape"}};
    const LayoutFacts& facts = window_.screen->layout();
    const int popup = facts.Popup();
    std::vector<CrawlStep> steps;
    for (int i = 0; i < int(facts.elements.size()); ++i) {
        const LayoutElement& e = facts.elements[std::size_t(i)];
        if (!e.takesClicks || !facts.Drawn(i) || !facts.Clickable(i)) continue;
        // While a popup is up, only elements inside it give steps.
        if (popup >= 0 && !facts.IsWithin(i, popup)) continue;
        CrawlStep step{false, e.path};
        // Act clicks the first element with a given path, so a second one with that path would
        // only repeat the step.
        if (std::find(steps.begin(), steps.end(), step) == steps.end()) steps.push_back(std::move(step));
    }
    steps.push_back({true, "Escape"});
    return steps;
}

std::set<std::string> ScreenCrawler::NoticesShown() const {
    const LayoutFacts& facts = window_.screen->layout();
    std::set<std::string> shown;
    for (int i = 0; i < int(facts.elements.size()); ++i) {
        const LayoutElement& e = facts.elements[std::size_t(i)];
        // A label of its own, not a button's.
        if (e.text.empty() || e.catchesPointer || !facts.Drawn(i)) continue;
        if (e.parent >= 0 && facts.elements[std::size_t(e.parent)].hasButton) continue;
        shown.insert(e.path);
    }
    return shown;
}

// A notice is owned by the screen it came up on, and is stale once a part of that screen is gone:
// one from {scene A, panel B} is a fault on {scene A}, but not on {scene A, panel B, panel C}. A
// notice already there at entry gets no owner here, since no step on this screen brought it up.
void ScreenCrawler::CheckNotices(const ScreenId& id, bool cameUpHere) {
    CrawledScreen* screen = Find(id.name);
    const std::set<std::string>& atEntry = noticesAtEntry_[id.name];
    for (const std::string& notice : NoticesShown()) {
        const auto owner = noticeOwner_.find(notice);
        if (owner == noticeOwner_.end()) {
            if (cameUpHere && !atEntry.contains(notice)) noticeOwner_.emplace(notice, id);
        } else if (!IsSubset(owner->second.parts, id.parts) && screen) {
            AddFault(*screen, {"stale-notice", notice, "came up on \"" + owner->second.name + "\", still shown here"});
        }
    }
}

CrawledScreen* ScreenCrawler::Find(const std::string& name) {
    for (CrawledScreen& screen : screens_)
        if (screen.name == name) return &screen;
    return nullptr;
}

// Keeps one fault per kind and element, with the first detail, as the same notice can be met again
// after each step.
void ScreenCrawler::AddFault(CrawledScreen& screen, CrawlFault fault) {
    for (const CrawlFault& f : screen.faults)
        if (f.kind == fault.kind && f.element == fault.element) return;
    screen.faults.push_back(std::move(fault));
}

void ScreenCrawler::Visit(const CrawlRoot& root, const std::vector<CrawlStep>& path, const ScreenId& id) {
    if (screens_.size() >= kMostScreens) {
        notes_.push_back("stopped at " + std::to_string(kMostScreens) + " screens; \"" + id.name + "\" not crawled");
        return;
    }
    const std::string file = CrawlPictureName(screens_.size() + 1);
    screens_.push_back({id.name, root.name, path, file, {}, {}});
    const std::size_t index = screens_.size() - 1;
    // Looked up by index at each use: the nested Visit calls append to screens_, which may move
    // its elements and would leave a reference dangling.
    const auto here = [&]() -> CrawledScreen& { return screens_[index]; };

    if (const Expected<> saved = window_.screen->SavePicture(outDir_ + "/" + file); !saved) {
        engine_->log().Error("Crawl: " + saved.error());
        here().picture.clear();
    }
    std::uint32_t colour = 0;
    const double share = CommonestColourShare(window_.screen->picture().rgb, colour);
    if (share > kBlankShare) {
        char detail[96];
        std::snprintf(detail, sizeof detail, "%.1f %% of the window is #%06X", share * 100, unsigned(colour));
        AddFault(here(), {"blank", "", detail});
    }
    for (LayoutFault& fault : FindLayoutFaults(window_.screen->layout()))
        AddFault(here(), {fault.kind, fault.element, fault.detail});
    // Taken before any step runs, so CheckNotices can tell what a step brought up from what was
    // there already.
    noticesAtEntry_[id.name] = NoticesShown();
    CheckNotices(id, false);

    bool wayOut = false;
    // The list is made once, while this screen's layout is the latest; ReachAgain then brings the
    // game back here before each step.
    for (const CrawlStep& step : StepsHere()) {
        if (!ReachAgain(root, path, id)) break;
        if (!Act(step)) continue;
        // There is no screen left to identify; the next ReachAgain starts a new run.
        if (engine_->quitRequested()) {
            wayOut = true;
            here().leadsTo.push_back(step.Describe() + " -> the game quits");
            continue;
        }
        const ScreenId next = Here();
        here().leadsTo.push_back(step.Describe() + " -> " + next.name);
        if (next == id) {
            CheckNotices(id, true);
            continue;
        }
        wayOut = true;
        // A known screen is not crawled again, which ends loops such as menu to shop and back. It
        // may still show a notice left over from the way here, so that is checked.
        if (Find(next.name)) {
            CheckNotices(next, false);
            continue;
        }
        std::vector<CrawlStep> further = path;
        further.push_back(step);
        Visit(root, further, next);
    }
    if (!wayOut) AddFault(here(), {"dead-end", "", "neither Escape nor any button leads to another screen"});
}

}  // namespace furrow
