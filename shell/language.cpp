/*
 * Maps languages to codes and back; the way back tries codeOf on each language, so the codes stand
 * in one place.
 */
#include "language.h"

namespace toquelin {

std::string_view codeOf(Language language) {
  switch (language) {
    case Language::French:
      return "fr";
    case Language::English:
      return "en";
  }
  return "fr";
}

std::optional<Language> languageOfCode(std::string_view code) {
  for (const Language language : {Language::French, Language::English}) {
    if (code == codeOf(language)) return language;
  }
  return std::nullopt;
}

}  // namespace toquelin
