#include "json_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "json_reader.h"

namespace toquelin {
namespace {

TEST(JsonWriter, WritesAnyUtf8TextAsAStringThatReadsBackTheSame) {
  const struct {
    const char* name;
    std::string text;
    std::string json;
  } cases[] = {
      {"plain, with accents", "Entrée « micro »", "\"Entrée « micro »\""},
      {"empty", "", "\"\""},
      {"quotes and backslashes", R"(a "b" \c)", R"("a \"b\" \\c")"},
      {"controls", "a\nb\tc\x01", R"("a\u000ab\u0009c\u0001")"},
      {"line and paragraph separators", "a\u2028b\u2029", R"("a\u2028b\u2029")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(jsonString(c.text), c.json);
    const std::optional<JsonValue> read = readJson(jsonString(c.text));
    // Stops here if nothing was read, since the next line dereferences the result.
    ASSERT_TRUE(read && read->type == JsonValue::Type::String);
    EXPECT_EQ(read->string, c.text);
  }
}

}  // namespace
}  // namespace toquelin
