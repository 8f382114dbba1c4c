// The app's own addresses, and which outside addresses may be handed to the system.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "language.h"

namespace toquelin {

inline constexpr std::string_view APP_SCHEME = "toquelin";
inline constexpr std::string_view MAIN_PAGE_PATH = "/index.html";
inline constexpr std::string_view HELP_PAGE_PATH = "/help.html";
inline constexpr std::string_view ENGLISH_HELP_PAGE_PATH = "/help-en.html";

// Longer addresses are refused: no real link of the app comes near it.
inline constexpr std::size_t MAX_ADDRESS_LENGTH = 2048;

// The help document in `language`.
std::string_view helpPagePath(Language language);

// The address of the store's file `path`: "/index.html" gives "toquelin://app/index.html".
std::string appUri(std::string_view path);

// True for an address served from the app's own store ("toquelin://app/…").
bool isAppUri(std::string_view uri);

// True when `address` is a well-formed http, https, mailto or tel URI that the
// system's default handler may be asked to open.
bool isOpenableExternalAddress(std::string_view address);

}  // namespace toquelin
