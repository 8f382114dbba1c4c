#include "sound_inputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace toquelin {
namespace {

TEST(SoundInputs, ListsTheSourcesAPlayerRecordsFromTheDefaultFirst) {
  const std::vector<SoundSource> sources = {
      {"alsa_output.pci.monitor", "Monitor of Built-in Audio", true},
      {"alsa_input.pci", "Built-in Audio Analog Stereo", false},
      {"alsa_input.usb", "Scarlett 2i2 USB", false},
      {"bare_source", "", false},
  };
  const struct {
    const char* name;
    std::string defaultSource;
    std::vector<ListedInput> listed;
  } cases[] = {
      {"the default in the middle of the server's list",
       "alsa_input.usb",
       {{"alsa_input.usb", "Scarlett 2i2 USB", true},
        {"alsa_input.pci", "Built-in Audio Analog Stereo", false},
        {"bare_source", "bare_source", false}}},
      {"a monitor as the default: no input is the default",
       "alsa_output.pci.monitor",
       {{"alsa_input.pci", "Built-in Audio Analog Stereo", false},
        {"alsa_input.usb", "Scarlett 2i2 USB", false},
        {"bare_source", "bare_source", false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(listedInputs(sources, c.defaultSource), c.listed);
  }
  EXPECT_EQ(listedInputs({{"m", "Monitor", true}}, "m"), std::vector<ListedInput>{});
}

TEST(SoundInputs, WritesWhatTheServerSaysAsJsonStringsWhateverItHolds) {
  const struct {
    const char* name;
    std::string text;
    std::string json;
  } cases[] = {
      {"plain, with accents", "Entrée « micro »", "\"Entrée « micro »\""},
      {"quotes and backslashes", R"(a "b" \c)", R"("a \"b\" \\c")"},
      {"controls", "a\nb\tc\x01", R"("a\u000ab\u0009c\u0001")"},
      {"line and paragraph separators", "a\u2028b\u2029", R"("a\u2028b\u2029")"},
      {"bytes that are not UTF-8",
       "a\xFF"
       "b",
       "\"a\xEF\xBF\xBD"
       "b\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(jsonString(c.text), c.json);
  }
}

TEST(SoundInputs, HandsThePageTheInputsAsTheDetailOfItsEvent) {
  EXPECT_EQ(inputsEventScript({{"mic", "Micro \"USB\"", true}, {"line", "Ligne", false}}),
            "window.dispatchEvent(new CustomEvent('toquelin-microphone-inputs', { detail: "
            R"([{"name":"mic","description":"Micro \"USB\"","isDefault":true},)"
            R"({"name":"line","description":"Ligne","isDefault":false}])"
            " }));");
  EXPECT_EQ(inputsEventScript({}),
            "window.dispatchEvent(new CustomEvent('toquelin-microphone-inputs', { detail: [] }));");
}

}  // namespace
}  // namespace toquelin
