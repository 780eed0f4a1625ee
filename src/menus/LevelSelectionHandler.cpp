/*
 * Shows the player's progress on the level selection screen and starts the chosen level.
 * LevelStatus is the single refresh: it reads the profile and sets locks, completed marks and
 * medals from it, so code that changes the profile calls it afterwards. Levels count from 1 in the
 * profile and from 0 in the lists, and the code converts between the two at each use.
 */
#include "menus/LevelSelectionHandler.h"

#include "ads/AdsManager.h"
#include "core/DirectLevelStart.h"
#include "core/LevelRecords.h"
#include "core/PrefKeys.h"
#include "menus/MenuLinks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/sdk/Analytics.h"

#include <algorithm>
#include <string>

namespace furrow {

void LevelSelectionHandler::Start() {
    LevelStatus();
    engine().SetTimeScale(1);
    Invoke("StartEvent", kStartEventDelay, [this] { StartEvent(); });
}

void LevelSelectionHandler::LevelStatus() {
    PreferenceStore& prefs = engine().prefs();
    // The purchase wins over the stored count: at each refresh it raises "totalLocks" to 9 before
    // the count is read below.
    if (prefs.GetInt(PrefKeys::InAppAllLevels) == 1) {
        prefs.SetInt(PrefKeys::totalLocks, kLevelCount);
        if (GameObject* button = UnlockAll.get()) button->SetActive(false);
    }
    // Despite its name this is the number of open levels; a missing value reads as 1, so a fresh
    // profile can play level 1.
    totalLocks = prefs.GetInt(PrefKeys::totalLocks, 1);

    // A screen with fewer lock icons than levels refreshes the ones it has.
    const std::size_t count = std::min<std::size_t>(locks.size(), kLevelCount);
    if (count < std::size_t(kLevelCount))
        log().Warning("LevelSelectionHandler: " + std::to_string(locks.size()) + " of " + std::to_string(kLevelCount) +
                      " level locks set; refreshing those");
    // Kept between 0 and the number of icons, with values below 1 caught before the unsigned cast.
    // With nine icons and totalLocks 4, entries 0 to 3 open and 4 to 8 stay locked.
    const std::size_t unlocked = totalLocks < 1 ? 0 : std::min<std::size_t>(std::size_t(totalLocks), count);
    for (std::size_t i = 0; i < count; ++i) SetLocked(i, i >= unlocked);

    // Bit n stands for level n, so entry i tests bit i + 1 and bit 0 is not looked at: the value
    // 6, binary 110, marks levels 1 and 2.
    const int completed = prefs.GetInt(PrefKeys::CompletedLevels, 0);
    for (std::size_t i = 0; i < completedMarks.size() && i < std::size_t(kLevelCount); ++i)
        if (GameObject* mark = completedMarks[i].get()) mark->SetActive((completed >> (i + 1) & 1) != 0);
    for (std::size_t i = 0; i < medalMarks.size() && i < std::size_t(kLevelCount); ++i)
        if (Image* mark = medalMarks[i].get()) ShowMedal(*mark, LevelRecords::BestMedal(prefs, int(i) + 1));
}

void LevelSelectionHandler::ShowMedal(Image& mark, Medal medal) {
    mark.gameObject().SetActive(medal != Medal::None);
    if (medal == Medal::None) return;
    // Indexed by the medal's numeric value, so the colours must stay in the order of the enum, and
    // a new medal needs its own entry.
    static constexpr Color kColours[] = {{}, {0.72f, 0.45f, 0.2f, 1}, {0.78f, 0.8f, 0.84f, 1}, {1, 0.8f, 0.15f, 1}};
    mark.SetColor(kColours[int(medal)]);
}

void LevelSelectionHandler::SetLocked(std::size_t level, bool locked) {
    GameObject* icon = locks[level].get();
    if (icon == nullptr) {
        log().Warning("LevelSelectionHandler: lock " + std::to_string(level) + " is not set; skipped");
        return;
    }
    icon->SetActive(locked);
    // The icon sits below its button, and the two go opposite ways: a locked level shows the icon
    // and disables the button. The icon has already been switched when no button is found.
    Button* button = icon->parent() ? icon->parent()->GetComponent<Button>() : nullptr;
    if (button == nullptr) {
        log().Warning("LevelSelectionHandler: lock " + std::to_string(level) + " has no level button above it");
        return;
    }
    button->SetInteractable(!locked);
}

void LevelSelectionHandler::StartEvent() {
    engine().Service<Analytics>().LogEvent("level_selection_started", "level_selection_started", "started");
}

void LevelSelectionHandler::UnlockAllLevels() {
    engine().prefs().SetInt(PrefKeys::totalLocks, kLevelCount);
    if (GameObject* button = UnlockAll.get()) button->SetActive(false);
    else if (GameObject* named = engine().Find(kUnlockLevelsName)) named->SetActive(false);
    else log().Warning("LevelSelectionHandler: no unlock-all button to hide");
    // Reads back the count stored above, so the write has to come first for the locks to open.
    LevelStatus();
}

void LevelSelectionHandler::BackButtonClicked() { AdsManager::ShowInterstitial(engine()); }

void LevelSelectionHandler::LevelButtonClicked(int Level_No) {
    PreferenceStore& prefs = engine().prefs();
    // The button index becomes a level number: Level_No 2 stores level 3, and the scene is then
    // picked from that stored number.
    prefs.SetInt(PrefKeys::CurrentLevel, Level_No + 1);
    if (GameObject* overlay = Loading.get()) overlay->SetActive(true);
    else log().Warning("LevelSelectionHandler: Loading is not set; not shown");
    const int level = prefs.GetInt(PrefKeys::CurrentLevel, 1);
    engine().scenes().LoadScene(FarmSceneOfLevel(level));
    AdsManager::ShowInterstitial(engine());
}

void LevelSelectionHandler::LoadAd() { AdsManager::ShowInterstitial(engine()); }

// Bound to a button whose own bindings do the work.
void LevelSelectionHandler::LoadLevel() {}

void LevelSelectionHandler::MoreApps() { MenuLinks::Open(*this, MenuLinks::MoreGames); }

FURROW_REGISTER(LevelSelectionHandler, [](auto& t) {
    t.Field("locks", &LevelSelectionHandler::locks);
    t.Field("completedMarks", &LevelSelectionHandler::completedMarks);
    t.Field("medalMarks", &LevelSelectionHandler::medalMarks);
    t.Field("Loading", &LevelSelectionHandler::Loading);
    t.Field("UnlockAll", &LevelSelectionHandler::UnlockAll);
    t.Field("totalLocks", &LevelSelectionHandler::totalLocks);
    t.Method("LevelStatus", &LevelSelectionHandler::LevelStatus);
    t.Method("StartEvent", &LevelSelectionHandler::StartEvent);
    t.Method("UnlockAllLevels", &LevelSelectionHandler::UnlockAllLevels);
    t.Method("BackButtonClicked", &LevelSelectionHandler::BackButtonClicked);
    t.Method("LevelButtonClicked", &LevelSelectionHandler::LevelButtonClicked);
    t.Method("LoadAd", &LevelSelectionHandler::LoadAd);
    t.Method("LoadLevel", &LevelSelectionHandler::LoadLevel);
    t.Method("MoreApps", &LevelSelectionHandler::MoreApps);
});

}  // namespace furrow
