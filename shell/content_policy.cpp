/*
 * Builds a page's policy header by scanning its HTML for inline scripts and style sheets and
 * hashing each one. contentSecurityPolicy calls hashesOf once per tag, which hashes what
 * inlineElements finds; that walks from one "<" to the next, with readStartTag and endTagOf
 * telling it how far to jump. The texts found are views into the page, so the page must outlive
 * them.
 */
#include "content_policy.h"

#include <glib.h>

#include <algorithm>
#include <array>

#include "owned.h"

namespace toquelin {
namespace {

constexpr std::string_view SPACES = " \t\n\r\f";

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return lower(x) == lower(y); });
}

bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

struct StartTag {
  std::string_view name;
  bool namesFile = false;  // has a src attribute
  std::size_t end = 0;     // just past its ">", or the page's end
};

// Reads the start tag whose name begins at `at`, attributes and quoted values included.
StartTag readStartTag(std::string_view page, std::size_t at) {
  StartTag tag;
  std::size_t i = at;
  while (i < page.size() && isNameChar(page[i])) ++i;
  tag.name = page.substr(at, i - at);
  while (i < page.size()) {
    const char c = page[i];
    if (c == '>') {
      tag.end = i + 1;
      return tag;
    }
    if (SPACES.find(c) != std::string_view::npos || c == '/') {
      ++i;
      continue;
    }
    const std::size_t nameStart = i;
    // A stray "=" gives an empty name here and is consumed below as the start of a value, so each
    // turn still advances.
    while (i < page.size() && SPACES.find(page[i]) == std::string_view::npos && page[i] != '=' &&
           page[i] != '>' && page[i] != '/') {
      ++i;
    }
    if (equalNoCase(page.substr(nameStart, i - nameStart), "src")) tag.namesFile = true;
    while (i < page.size() && SPACES.find(page[i]) != std::string_view::npos) ++i;
    // An attribute without a value, such as defer: i already stands on what follows.
    if (i >= page.size() || page[i] != '=') continue;
    ++i;
    while (i < page.size() && SPACES.find(page[i]) != std::string_view::npos) ++i;
    if (i < page.size() && (page[i] == '"' || page[i] == '\'')) {
      // A quoted value may hold ">" without ending the tag; an unclosed quote takes the rest of
      // the page.
      const std::size_t close = page.find(page[i], i + 1);
      i = close == std::string_view::npos ? page.size() : close + 1;
    } else {
      // Unlike in a name, "/" doesn't end an unquoted value, so src=/a.js is read whole.
      while (i < page.size() && SPACES.find(page[i]) == std::string_view::npos && page[i] != '>') {
        ++i;
      }
    }
  }
  tag.end = page.size();
  return tag;
}

// Where the end tag "</name" of a raw-text element begins, or the page's end.
std::size_t endTagOf(std::string_view page, std::string_view name, std::size_t from) {
  for (std::size_t at = page.find("</", from); at != std::string_view::npos;
       at = page.find("</", at + 2)) {
    const std::size_t after = at + 2 + name.size();
    // The name must end there: "</scripts>" doesn't close a script, while "</SCRIPT >" does.
    if (equalNoCase(page.substr(at + 2, name.size()), name) &&
        (after >= page.size() || !isNameChar(page[after]))) {
      return at;
    }
  }
  return page.size();
}

// The hash source of `text` as a policy names it: 'sha256-' and the Base64 digest.
std::string hashSource(std::string_view text) {
  const Owned<GChecksum> checksum(g_checksum_new(G_CHECKSUM_SHA256));
  // Hashes the bytes exactly as they stand in the page: trimming even a line break would give a
  // digest the browser doesn't match.
  g_checksum_update(checksum.get(), reinterpret_cast<const guchar*>(text.data()),
                    static_cast<gssize>(text.size()));
  std::array<guint8, 32> digest{};
  // Goes in as the room in digest, comes out as the number of bytes written.
  gsize length = digest.size();
  g_checksum_get_digest(checksum.get(), digest.data(), &length);
  const Owned<char> base64(g_base64_encode(digest.data(), length));
  return std::string("'sha256-") + base64.get() + "'";
}

std::string hashesOf(std::string_view page, std::string_view tag) {
  std::string sources;
  for (const std::string_view text : inlineElements(page, tag)) {
    // Appended in two steps: " " + a temporary string trips GCC 12's false
    // -Wrestrict at -O3.
    sources += ' ';
    sources += hashSource(text);
  }
  return sources;
}

}  // namespace

std::vector<std::string_view> inlineElements(std::string_view page, std::string_view tag) {
  std::vector<std::string_view> found;
  std::size_t at = page.find('<');
  while (at != std::string_view::npos) {
    if (page.substr(at).starts_with("<!--")) {
      const std::size_t close = page.find("-->", at + 4);
      // An unclosed comment hides the rest of the page.
      if (close == std::string_view::npos) break;
      at = page.find('<', close + 3);
      continue;
    }
    // End tags, doctypes and a bare "<" are stepped over.
    if (at + 1 >= page.size() || !isNameChar(page[at + 1])) {
      at = page.find('<', at + 1);
      continue;
    }
    const StartTag start = readStartTag(page, at + 1);
    std::size_t next = start.end;
    // Script and style hold raw text: nothing in them is markup.
    for (const std::string_view rawText : {std::string_view("script"), std::string_view("style")}) {
      if (!equalNoCase(start.name, rawText)) continue;
      // Done even for a script with src, so a "<" in its text isn't taken for a tag.
      next = endTagOf(page, rawText, start.end);
      const bool inlineText = rawText == "style" || !start.namesFile;
      // tag is compared exactly, so it must be given in lower case, whatever the case in the page.
      if (rawText == tag && inlineText) found.push_back(page.substr(start.end, next - start.end));
    }
    at = page.find('<', next);
  }
  return found;
}

std::string contentSecurityPolicy(std::string_view page) {
  // Each hash brings its own leading space, so a page with no inline script yields just
  // "script-src toquelin:".
  return "default-src toquelin:; script-src toquelin:" + hashesOf(page, "script") +
         "; style-src toquelin:" + hashesOf(page, "style") +
         "; style-src-attr 'unsafe-inline'; base-uri 'none'; form-action 'none'";
}

}  // namespace toquelin
