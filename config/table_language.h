#pragma once
// The language the config tables answer in: the game settings' language, read through a hook that
// the settings fill at launch.

#include <functional>
#include <string>

class TableLanguage {
 public:
  // Gives the settings' language as its enumeration name ("English", "Chinese",
  // "ChineseSimplified", ...). Without a source, or with an empty one, the language is "English".
  using Source = std::function<std::string()>;
  static void SetSource(Source source);

  // The enumeration name.
  static std::string Name();
  // The slot name: the enumeration name lower-cased by culture-independent rules ("english").
  static std::string Slot();
  // True for exactly Chinese; Chinese Simplified and Chinese Traditional are not.
  static bool IsChinese();
};
