#pragma once

#include "platform/engine/core/Ref.h"

namespace furrow {

class Engine;
class GameObject;

// Shows or hides a dialog object the scene may have left unset.
void SetActive(const Ref<GameObject>& object, bool active);

// The interstitial of a dialog button, asked for only when the player has not
// bought the game free of ads ("No_Ads" 0).
void ShowInterstitialUnlessAdFree(Engine& engine);

// Plays the current level again: a farm scene loads the farm scene that holds
// "CurrentLevel" (odd levels in the city, even ones in the desert); any other
// scene reloads itself.
void ReloadCurrentScene(Engine& engine);

}  // namespace furrow
