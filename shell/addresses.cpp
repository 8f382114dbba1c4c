/*
 * Decides by character checks alone which outside addresses may be opened, and builds and
 * recognises the app's own. An outside address passes a length limit, then its scheme is split
 * off, lowered and looked up in a short list. Web addresses then have their authority taken apart
 * before the rest is scanned, while mailto and tel go straight to that scan. Nothing is decoded or
 * rewritten: the answer is only yes or no, and a doubtful character means no.
 */
#include "addresses.h"

#include <algorithm>
#include <array>
#include <string>

namespace toquelin {
namespace {

constexpr std::string_view APP_PREFIX = "toquelin://app/";
constexpr std::array<std::string_view, 4> OPENABLE_SCHEMES = {"http", "https", "mailto", "tel"};

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool isUnreservedOrSubDelim(char c) {
  return isAlpha(c) || isDigit(c) ||
         std::string_view("-._~!$&'()*+,;=").find(c) != std::string_view::npos;
}

// Every character is one RFC 3986 allows outside the authority, and every "%" starts
// an escape. Spaces, controls, non-ASCII bytes, backslashes and brackets are refused.
bool isWellFormedTail(std::string_view text) {
  bool seenFragment = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%') {
      // Both digits must lie inside the text: "a%41" passes with i = 1 and size 4, "a%4" does not.
      if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2])) {
        return false;
      }
      i += 2;
    } else if (c == '#') {
      if (seenFragment) return false;
      seenFragment = true;
    } else if (!isUnreservedOrSubDelim(c) && c != ':' && c != '@' && c != '/' && c != '?') {
      return false;
    }
  }
  return true;
}

bool isRegisteredName(std::string_view host) {
  return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
    return isAlpha(c) || isDigit(c) || c == '-' || c == '.';
  });
}

bool isIpLiteral(std::string_view host) {
  // At least one character has to stand between the brackets, so "[]" is refused.
  if (host.size() < 3 || host.front() != '[' || host.back() != ']') return false;
  const std::string_view inside = host.substr(1, host.size() - 2);
  return std::all_of(inside.begin(), inside.end(),
                     [](char c) { return isHexDigit(c) || c == ':' || c == '.'; });
}

// "//" authority, then the rest; the host must be present and plain.
bool isWellFormedWebTail(std::string_view tail) {
  if (!tail.starts_with("//")) return false;
  tail.remove_prefix(2);
  // Without a path, query or fragment the search gives npos, and min makes the authority run to
  // the end.
  const std::size_t authorityEnd = std::min(tail.find_first_of("/?#"), tail.size());
  std::string_view authority = tail.substr(0, authorityEnd);
  // The host starts after the last "@", since the scan of the part before it lets "@" through.
  const std::size_t at = authority.rfind('@');
  if (at != std::string_view::npos) {
    if (!isWellFormedTail(authority.substr(0, at))) return false;
    authority.remove_prefix(at + 1);
  }
  std::string_view host = authority;
  std::string_view port;
  const std::size_t portColon = authority.rfind(':');
  // A colon with "]" after it belongs to the IP literal: "[::1]" has no port, while "[::1]:80"
  // splits at its last colon into "[::1]" and "80".
  if (portColon != std::string_view::npos &&
      authority.find(']', portColon) == std::string_view::npos) {
    host = authority.substr(0, portColon);
    port = authority.substr(portColon + 1);
  }
  // An empty port passes, whether the colon is absent or ends the authority.
  if (!std::all_of(port.begin(), port.end(), isDigit)) return false;
  if (!isRegisteredName(host) && !isIpLiteral(host)) return false;
  return isWellFormedTail(tail.substr(authorityEnd));
}

std::string lowerAscii(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

// The scheme in lower case when `address` begins with a valid one and its colon, else "".
std::string schemeOf(std::string_view address) {
  const std::size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon == 0 || !isAlpha(address.front())) return {};
  const std::string_view scheme = address.substr(0, colon);
  const bool valid = std::all_of(scheme.begin(), scheme.end(), [](char c) {
    return isAlpha(c) || isDigit(c) || c == '+' || c == '-' || c == '.';
  });
  return valid ? lowerAscii(scheme) : std::string();
}

}  // namespace

std::string_view helpPagePath(Language language) {
  return language == Language::English ? ENGLISH_HELP_PAGE_PATH : HELP_PAGE_PATH;
}

std::string appUri(std::string_view path) {
  // The prefix gives up its final slash because `path` brings its own; a path without a leading
  // "/" would run into "app".
  return std::string(APP_PREFIX.substr(0, APP_PREFIX.size() - 1)) + std::string(path);
}

bool isAppUri(std::string_view uri) { return uri.starts_with(APP_PREFIX); }

bool isOpenableExternalAddress(std::string_view address) {
  if (address.empty() || address.size() > MAX_ADDRESS_LENGTH) return false;
  const std::string scheme = schemeOf(address);
  // An address without a valid scheme yields "", which matches no entry and is refused here.
  if (std::find(OPENABLE_SCHEMES.begin(), OPENABLE_SCHEMES.end(), scheme) ==
      OPENABLE_SCHEMES.end()) {
    return false;
  }
  // Lowering keeps the length, so the scheme's size also locates the colon in the original
  // address.
  const std::string_view tail = address.substr(scheme.size() + 1);
  if (scheme == "http" || scheme == "https") return isWellFormedWebTail(tail);
  return !tail.empty() && isWellFormedTail(tail);
}

}  // namespace toquelin
