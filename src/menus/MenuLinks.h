#pragma once

#include <string_view>

namespace furrow {

class Component;

// The store and web pages the menus open. Their addresses are settings under
// "links" (data/settings), so scene data only names which page a button
// opens and never carries an address of its own.
namespace MenuLinks {

inline constexpr const char* RateUs = "rateUs";        // the game's own store page
inline constexpr const char* MoreGames = "moreGames";  // the publisher's store page
inline constexpr const char* PrivacyPolicy = "privacyPolicy";
inline constexpr const char* Promotion = "promotion";

// Opens the page the setting "links.NAME" holds ("desktopLinks.NAME" instead,
// when there is one, anywhere but on Android: a store link opens nothing on a
// desktop). The window front end opens it in the system's browser or store
// app; headless runs only log and record it. The scene's LinkNotice says
// which page it is. A name without a setting is a log line.
void Open(const Component& menu, std::string_view name);

}  // namespace MenuLinks

}  // namespace furrow
