/*
 * Checks readJson on a text that mixes nested values with string escapes, then on malformed texts
 * that must give no value, and last on nesting exactly at the bound.
 */
#include "json_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace toquelin {
namespace {

TEST(JsonReader, ReadsObjectsArraysAndEveryEscape) {
  const auto value = readJson(
      R"( {"a": [1, -2.5e1, true, false, null], "s": "q\"\\\/\b\f\n\r\t\u00e9\ud83c\udfb8\u0000"} )");
  // ASSERT rather than EXPECT, because the lines below dereference the result and index into it.
  ASSERT_TRUE(value);
  ASSERT_EQ(value->type, JsonValue::Type::Object);
  ASSERT_EQ(value->members.size(), 2u);
  EXPECT_EQ(value->members[0].name, "a");
  const std::vector<JsonValue>& items = value->members[0].value.items;
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].number, 1);
  EXPECT_EQ(items[1].number, -25);
  EXPECT_EQ(items[2].type, JsonValue::Type::Boolean);
  EXPECT_TRUE(items[2].boolean);
  EXPECT_FALSE(items[3].boolean);
  EXPECT_EQ(items[4].type, JsonValue::Type::Null);
  // The explicit length keeps the final NUL, which a plain C string would drop. The count is 9
  // single bytes up to the tab, 2 for U+00E9, 4 for the surrogate pair joined into one code point,
  // and 1 for the NUL: 16.
  EXPECT_EQ(value->members[1].value.string,
            std::string("q\"\\/\b\f\n\r\t\xC3\xA9\xF0\x9F\x8E\xB8\0", 16));
}

TEST(JsonReader, RefusesAnythingButExactlyOneWellFormedValue) {
  const std::vector<std::pair<const char*, std::string>> refused = {
      {"empty text", ""},
      {"two values", "1 2"},
      {"trailing comma in an array", "[1,]"},
      {"trailing comma in an object", R"({"a":1,})"},
      {"unquoted name", "{a:1}"},
      {"single quotes", "['a']"},
      {"repeated name", R"({"a":1,"a":2})"},
      {"NaN", "NaN"},
      {"Infinity", "[Infinity]"},
      {"number beyond a double", "1e400"},
      {"leading zero", "01"},
      {"leading plus", "+1"},
      {"bare fraction", ".5"},
      {"dot without digits", "1."},
      {"exponent without digits", "1e"},
      {"raw newline in a string", "\"a\nb\""},
      {"raw NUL in a string", std::string("\"a\0b\"", 5)},
      {"unknown escape", R"("\x41")"},
      {"short unicode escape", R"("\u12")"},
      {"lone high surrogate", R"("\ud83c")"},
      {"lone low surrogate", R"("\udfb8")"},
      {"high surrogate then a letter", R"("\ud83cA")"},
      {"unterminated string", R"("abc)"},
      {"unterminated array", "[1"},
      {"misspelt word", "nul"},
      {"nesting beyond the bound",
       std::string(JSON_MAX_DEPTH + 1, '[') + std::string(JSON_MAX_DEPTH + 1, ']')},
  };
  for (const auto& [name, text] : refused) EXPECT_FALSE(readJson(text)) << name;
  // The last refused text nests JSON_MAX_DEPTH + 1 arrays and this one nests JSON_MAX_DEPTH, so
  // the pair fixes the bound as inclusive.
  EXPECT_TRUE(readJson(std::string(JSON_MAX_DEPTH, '[') + std::string(JSON_MAX_DEPTH, ']')));
}

}  // namespace
}  // namespace toquelin
