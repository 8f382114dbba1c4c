/*
 * Pins how sound sources become what the page receives: listedInputs drops monitors and puts the
 * default input first, and inputsEventScript writes such entries as JSON inside a script that
 * dispatches an event. Each is tested alone on literal entries, so a failure points to one of
 * them.
 */
#include "sound_inputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace toquelin {
namespace {

TEST(SoundInputs, ListsTheSourcesAPlayerRecordsFromTheDefaultFirst) {
  // The true flag marks a monitor; bare_source has an empty description, so its name must be
  // listed in its place.
  const std::vector<SoundSource> sources = {
      {"alsa_output.pci.monitor", "Monitor of Built-in Audio", true},
      {"alsa_input.pci", "Built-in Audio Analog Stereo", false},
      {"alsa_input.usb", "Scarlett 2i2 USB", false},
      {"bare_source", "", false},
  };
  const struct {
    const char* name;
    std::string defaultSource;
    // Order counts: alsa_input.usb moves ahead of alsa_input.pci, and the rest keep the server's
    // order.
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
  // A lone monitor gives an empty list, even when it is the default.
  EXPECT_EQ(listedInputs({{"m", "Monitor", true}}, "m"), std::vector<ListedInput>{});
}

TEST(SoundInputs, HandsThePageTheInputsAsTheDetailOfItsEvent) {
  // Unescaped, the quotes around USB would end the JSON string early.
  EXPECT_EQ(inputsEventScript({{"mic", "Micro \"USB\"", true}, {"line", "Ligne", false}}),
            "window.dispatchEvent(new CustomEvent('toquelin-microphone-inputs', { detail: "
            R"([{"name":"mic","description":"Micro \"USB\"","isDefault":true},)"
            R"({"name":"line","description":"Ligne","isDefault":false}])"
            " }));");
  // What the server sends is not always UTF-8.
  EXPECT_EQ(inputsEventScript({{"a\xFF", "b\xC3", false}}),
            "window.dispatchEvent(new CustomEvent('toquelin-microphone-inputs', { detail: "
            "[{\"name\":\"a\xEF\xBF\xBD\",\"description\":\"b\xEF\xBF\xBD\",\"isDefault\":false}]"
            " }));");
  // No inputs still dispatches an event, with an empty array.
  EXPECT_EQ(inputsEventScript({}),
            "window.dispatchEvent(new CustomEvent('toquelin-microphone-inputs', { detail: [] }));");
}

}  // namespace
}  // namespace toquelin
