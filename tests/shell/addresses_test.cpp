#include "addresses.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace toquelin {
namespace {

struct AddressCase {
  std::string name;
  std::string address;
  bool openable;
};

// The address as a one-line C literal, cut after its first 80 bytes: some
// cases are a mebibyte long or hold control and non-ASCII bytes.
std::string shownAddress(const std::string& address) {
  constexpr std::size_t SHOWN_LENGTH = 80;
  std::string shown = "\"";
  for (unsigned char byte : address.substr(0, SHOWN_LENGTH)) {
    if (byte == '"' || byte == '\\') {
      shown += '\\';
      shown += static_cast<char>(byte);
    } else if (byte < 0x20 || byte >= 0x7f) {
      constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
      shown += "\\x";
      shown += HEX_DIGITS[byte >> 4];
      shown += HEX_DIGITS[byte & 0xf];
    } else {
      shown += static_cast<char>(byte);
    }
  }
  shown += '"';
  if (address.size() > SHOWN_LENGTH) shown += "... (" + std::to_string(address.size()) + " bytes)";
  return shown;
}

// How the test runner names a case's parameter, instead of dumping its bytes.
void PrintTo(const AddressCase& c, std::ostream* os) {
  *os << shownAddress(c.address) << (c.openable ? " openable" : " refused");
}

std::string withLength(std::string prefix, std::size_t length) {
  prefix.resize(length, 'a');
  return prefix;
}

std::vector<AddressCase> addressCases() {
  return {
      // Addresses the page's links really use.
      {"https", "https://www.example.com/", true},
      {"http with port, query and fragment", "http://example.com:8080/a/b?x=1&y=%C3%A9#top", true},
      {"upper-case scheme", "HTTPS://EXAMPLE.COM", true},
      {"IPv4 host", "http://127.0.0.1/", true},
      {"IPv6 host", "https://[2001:db8::1]:443/chemin", true},
      {"user info", "https://user:pass@example.com/", true},
      {"mailto with subject", "mailto:contact@example.com?subject=Bonjour%20Toquelin", true},
      {"tel", "tel:+33-1-23-45-67-89", true},
      {"longest accepted", withLength("https://example.com/", MAX_ADDRESS_LENGTH), true},

      // Schemes that would run code or reach local things.
      {"javascript", "javascript:alert(1)", false},
      {"javascript in mixed case", "JaVaScRiPt:alert(1)", false},
      {"javascript behind a space", " javascript:alert(1)", false},
      {"file", "file:///etc/passwd", false},
      {"data", "data:text/html,<script>alert(1)</script>", false},
      {"blob", "blob:https://example.com/6f1d", false},
      {"the app's own scheme", "toquelin://app/index.html", false},
      {"another custom scheme", "steam://run/10", false},
      {"scheme that only starts like https", "https-evil://example.com/", false},
      {"about", "about:blank", false},

      // Malformed addresses.
      {"empty", "", false},
      {"no scheme", "www.example.com", false},
      {"missing colon", "https//example.com", false},
      {"scheme alone", "https:", false},
      {"no host", "https://", false},
      {"empty host before path", "https:///etc/passwd", false},
      {"no slashes", "https:example.com", false},
      {"scheme starting with a digit", "1https://example.com", false},
      {"space in host", "https://exa mple.com/", false},
      {"space in path", "https://example.com/a b", false},
      {"new line", "https://example.com/\nX-Injected: 1", false},
      {"nul byte", std::string("https://example.com/\0x", 21), false},
      {"backslash", "https://example.com\\@evil.com/", false},
      {"non-ASCII byte", "https://exämple.com/", false},
      {"bad escape", "https://example.com/%zz", false},
      {"cut escape", "https://example.com/%4", false},
      {"non-numeric port", "https://example.com:http/", false},
      {"unclosed IPv6", "https://[::1/", false},
      {"two fragments", "https://example.com/#a#b", false},
      {"empty mailto", "mailto:", false},
      {"empty tel", "tel:", false},
      {"one character too long", withLength("https://example.com/", MAX_ADDRESS_LENGTH + 1), false},
      {"very long", withLength("https://example.com/", 1 << 20), false},
  };
}

class OpenableAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(OpenableAddress, OnlyWellFormedWebMailAndPhoneAddresses) {
  const AddressCase& c = GetParam();
  EXPECT_EQ(isOpenableExternalAddress(c.address), c.openable) << shownAddress(c.address);
}

INSTANTIATE_TEST_SUITE_P(Table, OpenableAddress, ::testing::ValuesIn(addressCases()),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

TEST(AppUri, NamesTheStoreFilesOfTheAppHostOnly) {
  EXPECT_EQ(appUri(MAIN_PAGE_PATH), "toquelin://app/index.html");
  EXPECT_EQ(appUri(HELP_PAGE_PATH), "toquelin://app/help.html");
  EXPECT_TRUE(isAppUri(appUri(MAIN_PAGE_PATH)));
  EXPECT_TRUE(isAppUri("toquelin://app/help.html#section-2"));
  EXPECT_TRUE(isAppUri("toquelin://app/media/neck.png?v=1"));

  EXPECT_FALSE(isAppUri("toquelin://application/index.html"));
  EXPECT_FALSE(isAppUri("toquelin://app.example.com/index.html"));
  EXPECT_FALSE(isAppUri("toquelin://app@evil/index.html"));
  EXPECT_FALSE(isAppUri("toquelin:app/index.html"));
  EXPECT_FALSE(isAppUri("https://app/index.html"));
  EXPECT_FALSE(isAppUri("about:blank"));
  EXPECT_FALSE(isAppUri(""));
}

}  // namespace
}  // namespace toquelin
