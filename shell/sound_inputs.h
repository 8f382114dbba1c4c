// The inputs the microphone settings offer: the sound server's sources a player records
// from, by the description the server gives them, the default first. The page is told of
// them by an event on its window (`toquelin-microphone-inputs`), each time they change.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toquelin {

// A source as the server describes it.
struct SoundSource {
  std::string name;
  std::string description;
  bool monitor;  // the monitor of an output: what is played, not what is heard
};

struct ListedInput {
  std::string name;
  std::string description;  // the name where the server gives none
  bool isDefault;

  bool operator==(const ListedInput&) const = default;
};

// Every source but the monitors, the default first, then in the server's order. A monitor
// that is the default is left out all the same: the capture refuses it.
std::vector<ListedInput> listedInputs(const std::vector<SoundSource>& sources,
                                      std::string_view defaultSource);

// The script, run in the page, that hands it the inputs: the event's detail is an array of
// { name, description, isDefault }. What the server sends may hold quotes, controls and bytes
// that are not UTF-8 (replaced).
std::string inputsEventScript(const std::vector<ListedInput>& inputs);

}  // namespace toquelin
