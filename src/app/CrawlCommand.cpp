#include "app/AppCommands.h"
#include "app/AppSetup.h"
#include "app/CrawlSheet.h"
#include "app/ScreenCrawler.h"
#include "app/WindowModuleLoader.h"
#include "autopilot/AutopilotDriver.h"
#include "core/DirectLevelStart.h"
#include "core/GhostTrack.h"
#include "core/LevelRecords.h"
#include "core/PrefKeys.h"
#include "core/SceneNames.h"
#include "driving/BestRun.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/settings/Settings.h"
#include "platform/engine/time/Clock.h"
#include "platform/engine/ui/DrawnScreen.h"
#include "platform/prefs/OpenProfile.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/ProfileLocation.h"
#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"
#include "road/RoadScene.h"
#include "session/GamePlayHandlerNew.h"
#include "traffic/TrafficDirector.h"

#include <chrono>
#include <filesystem>
#include <iostream>

namespace furrow {

#ifdef FURROW_HAS_WINDOW
namespace {

// Every run of the crawl starts on the same day, so the daily bonus and
// anything else that reads the date is the same from crawl to crawl.
constexpr const char* kCrawlDay = "2026-12-29 08:00:00";
constexpr const char* kTwoDaysBefore = "2026-12-27 08:00:00";
// The boot scene waits 5 s before the menu.
constexpr double kBootSeconds = 5.5;

template <class T>
T* First(Engine& engine) {
    const std::vector<T*> found = engine.FindObjectsOfType<T>();
    return found.empty() ? nullptr : found.front();
}

CrawlRoot LevelRoot(int level) {
    CrawlRoot root;
    root.name = "level " + std::to_string(level);
    // Data without the farm scenes (a test's own screens) has no levels to start.
    root.afterFirstScene = [level](Engine& engine) {
        return engine.scenes().IndexOf(FarmSceneOfLevel(level)) >= 0 &&
               LoggedLoad(engine.log(), StartLevelDirectly(engine, level, std::nullopt));
    };
    root.startSeconds = 1;
    return root;
}

// A level's end, shown as the session shows it: the player's clicks begin on its dialog.
CrawlRoot LevelEndRoot(int level, bool won) {
    CrawlRoot root = LevelRoot(level);
    root.name += won ? " completed" : " failed";
    root.steps = {{false, "Canvas/ObjectiveDialogue/ObjectiveOk"}};
    root.reach = [won](Engine& engine, DrawnScreen&) {
        GamePlayHandlerNew* session = First<GamePlayHandlerNew>(engine);
        if (!session) return false;
        if (won) session->ShowGameComplete();
        else session->GameOverAD();
        return true;
    };
    root.reachSeconds = 4;
    return root;
}

// A level part-way through its field, as the autopilot has worked it on
// the on-screen controls: the traces of the work beside the standing items.
CrawlRoot LevelWorkedRoot(int level, double seconds) {
    CrawlRoot root = LevelRoot(level);
    root.name += " worked by the autopilot";
    root.reach = [](Engine& engine, DrawnScreen&) {
        AutopilotDriver::StartIn(engine);
        return true;
    };
    root.reachSeconds = seconds;
    return root;
}

// Medals won in the first three levels, for level selection to show.
void WinMedals(Engine& engine) {
    PreferenceStore& prefs = engine.prefs();
    prefs.SetInt(PrefKeys::totalLocks, 4);
    prefs.SetInt(PrefKeys::CompletedLevels, 0b1110);
    for (int level = 1; level <= 3; ++level) prefs.SetInt(LevelRecords::BestMedalKey(level), 4 - level);
}

// A best run that drives straight ahead 4 m to the right of the machine.
void DriveAGhostBeside(Engine& engine) {
    BestRun* run = First<BestRun>(engine);
    GameObject* machine = run ? run->Machine() : nullptr;
    if (machine == nullptr) return;
    const Transform& at = machine->transform();
    GhostTrack track;
    track.level = engine.prefs().GetInt(PrefKeys::CurrentLevel, 1);
    track.seconds = 10;
    const Vector3 right = at.rotation() * Vector3{1, 0, 0}, ahead = at.rotation() * Vector3{0, 0, 1};
    for (int frame = 0; frame < 600; ++frame) {
        const Vector3 p = at.position() + right * 4 + ahead * (float(frame) * 0.05f);
        track.poses.push_back({p.x, p.y, p.z, at.eulerAngles().y});
    }
    if (const Expected<> saved = track.Save(LevelRecords::GhostFile(engine, track.level)); saved) run->LoadBest();
}

// Level 1 with the helper at work and the ghost of a best run beside it. It
// comes first, so the level's screen is crawled while the helper drives.
CrawlRoot HelperAndGhostRoot(const std::string& out) {
    CrawlRoot root = LevelRoot(1);
    root.name = "level 1, helper and ghost";
    root.prepare = [out](Engine& engine) {
        WinMedals(engine);
        engine.prefs().SetInt(PrefKeys::Coins, 1000);
        engine.Service<Settings>().Set("paths.records", nlohmann::json(out + "/ghost-records"));
    };
    root.steps = {{false, "Canvas/ObjectiveDialogue/ObjectiveOk"}, {false, "Canvas/HireHelper"}};
    root.reach = [](Engine& engine, DrawnScreen&) {
        DriveAGhostBeside(engine);
        return true;
    };
    root.reachSeconds = 2;
    return root;
}

// The road in one setting and light, past the route's objective, in heavy traffic.
CrawlRoot RoadRoot(int environment, int time) {
    CrawlRoot root;
    root.name = "road, setting " + std::to_string(environment) + ", time " + std::to_string(time);
    root.prepare = [environment, time](Engine& engine) {
        PreferenceStore& prefs = engine.prefs();
        prefs.SetInt(PrefKeys::Mode, RoadScene::FreeDrive);
        prefs.SetInt(PrefKeys::Environment, environment);
        prefs.SetInt(PrefKeys::DayTime, time);
        prefs.SetInt(PrefKeys::Traffic, TrafficDirector::Heavy);
    };
    root.afterFirstScene = [](Engine& engine) {
        return engine.scenes().IndexOf(SceneNames::Gameplay) >= 0 &&
               LoggedLoad(engine.log(), engine.scenes().LoadSceneNow(SceneNames::Gameplay));
    };
    root.startSeconds = 1;
    root.steps = {{false, "Canvas/ObjectiveDialogue/ObjectiveOk"}};
    root.reachSeconds = 3;
    return root;
}

// Where the crawl starts: boot, and what a click path cannot reach cheaply.
std::vector<CrawlRoot> GameRoots(const std::string& out) {
    std::vector<CrawlRoot> roots;
    roots.push_back(HelperAndGhostRoot(out));
    CrawlRoot boot;
    boot.name = "boot";
    boot.prepare = WinMedals;
    boot.startSeconds = kBootSeconds;
    roots.push_back(boot);
    CrawlRoot bonus;
    bonus.name = "daily bonus";
    bonus.prepare = [](Engine& engine) { engine.prefs().SetString(PrefKeys::GAME_LAST_OPENED, kTwoDaysBefore); };
    bonus.startSeconds = kBootSeconds;
    roots.push_back(bonus);
    CrawlRoot settings;
    settings.name = "settings (F10)";
    settings.startSeconds = kBootSeconds;
    settings.reach = [](Engine&, DrawnScreen& screen) { return screen.PressKey("F10"); };
    settings.reachSeconds = 0.2;
    roots.push_back(settings);
    for (int level = 1; level <= 9; ++level) roots.push_back(LevelRoot(level));
    roots.push_back(LevelWorkedRoot(9, 30));
    for (int environment = 0; environment < 3; ++environment)
        for (int time = 0; time < 3; ++time) roots.push_back(RoadRoot(environment, time));
    roots.push_back(LevelEndRoot(1, true));
    roots.push_back(LevelEndRoot(2, false));
    return roots;
}

}  // namespace
#endif

int CrawlCommand(const CommandLine& line, const AppSetup& setup) {
#ifndef FURROW_HAS_WINDOW
    static_cast<void>(line);
    static_cast<void>(setup);
    std::cerr << "furrow: crawl: this build has no window front end\n";
    return 1;
#else
    if (const Expected<> window = CanOpenWindow(); !window) {
        std::cerr << "furrow: crawl needs a window: " << window.error()
                  << " (under Xvfb: xvfb-run -a -s \"-screen 0 1280x720x24\")\n";
        return 1;
    }
    std::map<std::string, int> known;
    if (!line.knownFaults.empty()) {
        Expected<std::map<std::string, int> > read = ReadKnownFaults(line.knownFaults);
        if (!read) {
            std::cerr << "furrow: " << read.error() << '\n';
            return 2;
        }
        known = std::move(*read);
    }
    const std::string out = line.out.empty() ? std::string("crawl") : line.out;
    std::error_code error;
    if (std::filesystem::create_directories(out, error); error) {
        std::cerr << "furrow: crawl: the folder " << Quoted(out) << " cannot be made: " << error.message() << '\n';
        return 1;
    }
    // Only the pictures of an earlier crawl go: the folder may hold anything else.
    for (const auto& entry : std::filesystem::directory_iterator(out, error))
        if (IsCrawlPicture(entry.path().filename().string())) std::filesystem::remove(entry.path(), error);

    const auto started = std::chrono::steady_clock::now();
    const WindowModule& module = **LoadWindowModule();  // loaded already: it said a window can open
    WindowOptions options;
    options.opensLinks = false;
    options.recordsLayout = true;
    options.fixedFrameTime = 1.0 / 60;
    std::shared_ptr<WindowFrames> window = module.makeWindowFrames(options);
    bool tried = false;
    ScreenCrawler::Window hooks;
    hooks.screen = module.drawnScreen(*window);
    hooks.newRun = [&] { module.newRun(*window); };
    hooks.showFrame = [&](Engine& engine) {
        // A window that does not open is said once; the crawl's pictures then show it.
        if (!tried) {
            tried = true;
            if (const Expected<> opened = module.openFrames(*window, engine); !opened)
                engine.log().Error("Window: " + opened.error());
        }
        module.showFrame(*window, engine, 1.0 / 60);
    };
    const auto newEngine = [&] {
        auto engine = std::make_unique<Engine>();
        setup.Prepare(*engine);
        if (!line.logLevel) engine->log().SetLevel(LogLevel::Error);
        engine->SetPrefs(OpenProfile(std::string(kMemoryProfile), [](const std::string&) {}));
        engine->Service<Clock>().Set(*Clock::Parse(kCrawlDay));
        return engine;
    };
    ScreenCrawler crawler(hooks, newEngine, out);
    for (const CrawlRoot& root : GameRoots(out)) crawler.Crawl(root);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const CrawlVerdict verdict = JudgeCrawl(crawler.screens(), known);
    const std::string sheet = out + "/index.html";
    if (const Expected<> written =
            WriteContactSheet(sheet, crawler.screens(), crawler.notes(), known, verdict, seconds);
        !written) {
        std::cerr << "furrow: " << written.error() << '\n';
        return 1;
    }

    std::size_t faults = 0;
    for (const CrawledScreen& screen : crawler.screens()) {
        faults += screen.faults.size();
        for (const CrawlFault& fault : screen.faults)
            std::cout << "fault: " << FaultKey(screen, fault) << "  (" << fault.detail << ")\n";
    }
    for (const std::string& note : crawler.notes()) std::cout << "note: " << note << '\n';
    for (const std::string& key : verdict.unknown) std::cout << "unknown fault: " << key << '\n';
    for (const std::string& key : verdict.gone) std::cout << "listed fault no longer found: " << key << '\n';
    std::cout << crawler.screens().size() << " screens, " << faults << " faults (" << verdict.unknown.size()
              << " unknown, " << verdict.gone.size() << " listed but gone) in " << int(seconds) << " s; contact sheet "
              << sheet << '\n';
    return verdict.ok() ? 0 : 1;
#endif
}

}  // namespace furrow
