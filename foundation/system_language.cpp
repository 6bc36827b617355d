/*
 * Turns a language value into its English name by using the number as a table index.
 */
#include "foundation/system_language.h"

#include <array>

namespace {

// Position alone links a name to its enum value, so the order must follow SystemLanguage; index 10
// gives "English".
constexpr std::array<std::string_view, 44> kNames = {
    "Afrikaans",  "Arabic",     "Basque",    "Belarusian", "Bulgarian",     "Catalan",   "Chinese",
    "Czech",      "Danish",     "Dutch",     "English",    "Estonian",      "Faroese",   "Finnish",
    "French",     "German",     "Greek",     "Hebrew",     "Hungarian",     "Icelandic", "Indonesian",
    "Italian",    "Japanese",   "Korean",    "Latvian",    "Lithuanian",    "Norwegian", "Polish",
    "Portuguese", "Romanian",   "Russian",   "SerboCroatian", "Slovak",     "Slovenian", "Spanish",
    "Swedish",    "Thai",       "Turkish",   "Ukrainian",  "Vietnamese",    "ChineseSimplified",
    "ChineseTraditional", "Hindi", "Unknown"};

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  auto index = static_cast<int>(language);
  // The range check covers numbers cast from outside the enum, negative ones included.
  if (index < 0 || index >= static_cast<int>(kNames.size())) return "Unknown";
  return kNames[static_cast<size_t>(index)];
}
