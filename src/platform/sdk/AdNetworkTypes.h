#pragma once

#include <cstdint>
#include <string>

namespace furrow {

// The plain values the ad network SDK passes with its calls and events.

enum class AdNetworkFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen };
enum class AdSize { Banner, MediumRectangle };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class AppState { Background, Foreground };

const char* AppStateName(AppState state);

// What a load asks for; the game always sends an empty one.
struct AdRequest {};

struct AdError {
    std::string message;
    std::string ToString() const { return message; }
};

// Revenue of one impression, in millionths of the currency unit.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

struct Reward {
    double amount = 0;
    std::string type;
};

}  // namespace furrow
