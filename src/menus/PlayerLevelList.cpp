/*
 * Lists the player's own level files on a page of slot buttons and starts the one tapped. Whenever
 * the page is enabled, Refresh reads the folder, checks each file that has a slot and fills the
 * buttons along with entries_, which runs parallel to slots. PlayLevel consults only entries_,
 * then leaves the choice in the preferences for the scene it loads.
 */
#include "menus/PlayerLevelList.h"

#include "core/PlayerLevelFile.h"
#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/scene/PrefabLibrary.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/settings/Settings.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/text/Expected.h"

#include <filesystem>

namespace furrow {

namespace {
const Color kPlayable{1, 1, 1};
const Color kBroken{0.55, 0.55, 0.55};
}  // namespace

void PlayerLevelList::OnEnable() { Refresh(); }

void PlayerLevelList::Refresh() {
    const std::string folder = engine().Service<Settings>().GetString(PlayerLevelFile::kFolderSetting);
    const std::vector<std::string> files =
        folder.empty() ? std::vector<std::string>{} : PlayerLevelFile::FilesIn(folder);
    const auto library = engine().Service<PrefabLibrary>().Lookup();
    // Blanked before the files are read, so a slot whose file has gone or broken since the last
    // refresh cannot start the old level.
    entries_.assign(slots.size(), Entry{});
    for (std::size_t i = 0; i < slots.size(); ++i) {
        GameObject* slot = slots[i].get();
        if (slot == nullptr) continue;
        slot->SetActive(i < files.size());
        if (i >= files.size()) continue;
        const std::string name = std::filesystem::path(files[i]).stem().string();
        // A broken file is listed, never played: reading it may fail in any way but a crash.
        const PlayerLevelFile::Read read = PlayerLevelFile::FromFile(files[i], library);
        // A readable scene is not enough: the file name without its extension must pass CheckName
        // too, because PlayLevel stores that name.
        const bool playable = read.scene.has_value() && PlayerLevelFile::CheckName(name);
        std::string line = playable ? name + " - " + read.task->name
                                    : (read.faults.empty() ? name + ": not a plain level name" : read.faults.front());
        // Three characters are kept for the dots: a line of 80 is cut to 69 plus "...", which
        // makes exactly 72.
        if (line.size() > kShownFaultLength) line = line.substr(0, kShownFaultLength - 3) + "...";
        if (playable) entries_[i] = {name, read.task->scene};
        if (Text* label = slot->GetComponent<Text>()) {
            label->SetText(line);
            label->SetColor(playable ? kPlayable : kBroken);
        }
        if (Button* button = slot->GetComponent<Button>()) button->SetInteractable(playable);
        if (!playable) log().Info("PlayerLevelList: " + name + " cannot be played: " + line);
    }
    if (files.size() > slots.size())
        log().Info("PlayerLevelList: " + std::to_string(files.size() - slots.size()) +
                   " more levels than the page has slots; not listed");
    if (GameObject* none = empty.get()) none->SetActive(files.empty());
}

void PlayerLevelList::PlayLevel(int slot) {
    // The range tests guard the indexing after them, so their order matters. entries_ is empty
    // until the first Refresh, so an earlier call also ends here.
    if (slot < 0 || std::size_t(slot) >= entries_.size() || entries_[std::size_t(slot)].name.empty()) {
        log().Info("PlayerLevelList: slot " + std::to_string(slot) + " holds no level to play");
        return;
    }
    PreferenceStore& prefs = engine().prefs();
    const Entry& entry = entries_[std::size_t(slot)];
    prefs.SetString(PrefKeys::PlayerLevel, entry.name);
    prefs.SetInt(PrefKeys::CurrentLevel, PlayerLevelFile::kLevel);
    if (GameObject* overlay = Loading.get()) overlay->SetActive(true);
    // Requested last, when the level's name, its number and the loading overlay are already in
    // place.
    engine().scenes().LoadScene(entry.scene);
}

FURROW_REGISTER(PlayerLevelList, [](auto& t) {
    t.Field("slots", &PlayerLevelList::slots);
    t.Field("empty", &PlayerLevelList::empty);
    t.Field("Loading", &PlayerLevelList::Loading);
    t.Method("Refresh", &PlayerLevelList::Refresh);
    t.Method("PlayLevel", &PlayerLevelList::PlayLevel);
});

}  // namespace furrow
