#pragma once
// The two-language text table: every user-visible text of the launch screen, the panels and the
// start-up flow by key, in English and Chinese, from the built-in text resource "words". It also
// decides the display language from the store channel, names the two fonts and picks a random
// promoted game for the channel.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/setting_asset.h"
#include "foundation/system_language.h"

struct WordPair {
  std::string key;
  std::string en;
  std::string zh;
};

class I18N {
 public:
  // The language in effect; the first read asks the store channel (Chinese or English).
  static SystemLanguage targetLang();
  static void SetTargetLang(SystemLanguage language);
  static bool isChinese();

  // The text of key in the language in effect; "" (logged) for an unknown key.
  static std::string Get(std::string_view key);
  // The built-in font resource: "Font/SourceHanSansSC-Bold" when bold, else "Font/simhei".
  static std::string Font(bool isBold);

  // Promoted games of the settings asset by lower-cased key, in the order first added.
  static const std::vector<std::pair<std::string, keyValuePair>>& mPromoteGamesDic();
  // A uniformly chosen promoted game whose key contains the lower-cased channel name; none when
  // no game matches.
  static std::optional<keyValuePair> GetRandomPromoteGame();

  // Reads a table resource into the table; later lines and later reads win per key.
  static void AddDataToDic(std::string_view resPath = "words");
  // Parses the text of a table resource into entries, in line order.
  static std::vector<WordPair> ParseWords(std::string_view text);

  // Forgets the table and the languages, as before the first use.
  static void Reset();
};
