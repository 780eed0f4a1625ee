#pragma once

namespace furrow::SceneNames {

// Scenes the game loads by name; the boot scene is only ever opened first.
inline constexpr const char* MyMenu = "MyMenu";
inline constexpr const char* Gameplay = "Gameplay";
inline constexpr const char* GamePlay_City = "GamePlay_City";
inline constexpr const char* GamePlay_Desert = "GamePlay_Desert";

}  // namespace furrow::SceneNames
