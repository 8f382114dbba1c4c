// The languages of the program's texts: French, its own, at every launch; English only
// when the user chooses it.
#pragma once

#include <optional>
#include <string_view>

namespace toquelin {

enum class Language { French, English };

// "fr" or "en": the language's name on the command line, in the menu's actions and for
// the page.
std::string_view codeOf(Language language);

// The language named `code`, or nothing for any other text.
std::optional<Language> languageOfCode(std::string_view code);

}  // namespace toquelin
