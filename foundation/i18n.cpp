/*
 * Looks up user-visible texts by key in a table read from the words resource. The methods share
 * one static TableState: most reach it through State(), which on first use asks the channel for
 * its language and loads the words, while AddDataToDic and Reset take Raw() and skip that set-up.
 * Text runs from FoundationHost through ParseWords into the table, and Get picks one of its two
 * columns. Loader and channel services should be installed before the first use, since the set-up
 * runs only once until Reset.
 */
#include "foundation/i18n.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/foundation_host.h"
#include "foundation/invariant.h"
#include "engine/core/random.h"
#include "foundation/setting_reader.h"

namespace {

constexpr std::string_view kTag = "I18N";
constexpr std::string_view kWordsResource = "words";
constexpr std::string_view kLanguageSeparator = "|||";

struct TableState {
  bool initialized = false;
  std::unordered_map<std::string, WordPair> mWordDic;
  // The language at the latest load; Get and Font load the table again when the language they
  // compare with it differs.
  engine::SystemLanguage mCurrentLang = engine::SystemLanguage::Unknown;
  // Unknown means undecided, and targetLang then asks the channel.
  engine::SystemLanguage mTargetLang = engine::SystemLanguage::Unknown;
  std::vector<std::pair<std::string, keyValuePair>> promoteGames;
};

TableState& Raw() {
  static TableState state;
  return state;
}

// The state after the class's first-use set-up: the channel's language and the words read.
TableState& State() {
  TableState& s = Raw();
  if (!s.initialized) {
    // Raised before the work, so that a call back into State() during the set-up does not start it
    // again. A failed load is not retried here either.
    s.initialized = true;
    s.mTargetLang = engine::SystemLanguage::Unknown;
    s.mCurrentLang = FoundationHost::ChannelServices().GetLanguageByChannel();
    I18N::AddDataToDic(kWordsResource);
  }
  return s;
}

// Turns each backslash followed by n into one line feed. The search resumes behind the inserted
// character.
void ReplaceEscapedLineBreaks(std::string& value) {
  for (size_t pos = value.find("\\n"); pos != std::string::npos; pos = value.find("\\n", pos + 1))
    value.replace(pos, 2, "\n");
}

}  // namespace

engine::SystemLanguage I18N::targetLang() {
  TableState& s = State();
  if (s.mTargetLang == engine::SystemLanguage::Unknown) s.mTargetLang = FoundationHost::ChannelServices().GetLanguageByChannel();
  return s.mTargetLang;
}

// Only records the choice; the next Get reloads the table. Passing Unknown hands the choice back
// to the channel.
void I18N::SetTargetLang(engine::SystemLanguage language) { State().mTargetLang = language; }

bool I18N::isChinese() { return targetLang() == engine::SystemLanguage::Chinese; }

std::string I18N::Get(std::string_view key) {
  TableState& s = State();
  engine::SystemLanguage target = targetLang();
  // The reload writes over the existing table: keys that came from other resources stay, unless
  // the words resource has them too.
  if (s.mCurrentLang != target) {
    s.mCurrentLang = target;
    AddDataToDic(kWordsResource);
  }
  auto it = s.mWordDic.find(std::string(key));
  if (it == s.mWordDic.end()) {
    engine::Log::Error("No text for :" + std::string(key));
    return "";
  }
  // Every language other than Chinese reads the English column.
  return isChinese() ? it->second.zh : it->second.en;
}

std::string I18N::Font(bool isBold) {
  TableState& s = State();
  engine::SystemLanguage channel = FoundationHost::ChannelServices().GetLanguageByChannel();
  if (channel != s.mCurrentLang) {
    s.mCurrentLang = channel;
    AddDataToDic(kWordsResource);
  }
  return isBold ? "Font/SourceHanSansSC-Bold" : "Font/simhei";
}

const std::vector<std::pair<std::string, keyValuePair>>& I18N::mPromoteGamesDic() {
  TableState& s = State();
  // An empty list counts as not read yet, so the settings are asked again on each call until they
  // yield a game.
  if (s.promoteGames.empty()) {
    const SettingAsset* settings = IScriptableObjectReader<SettingReader, SettingAsset>::ScriptableObject();
    if (settings) {
      for (const keyValuePair& game : settings->PromoteGames) {
        std::string key = Invariant::ToLower(game.key);
        auto it = std::find_if(s.promoteGames.begin(), s.promoteGames.end(),
                               [&key](const auto& entry) { return entry.first == key; });
        if (it != s.promoteGames.end()) {
          // A repeated key replaces the game but keeps the first position: keys A, b, a end as a
          // with the third game, then b.
          it->second = game;
        } else {
          s.promoteGames.emplace_back(key, game);
        }
      }
    }
  }
  return s.promoteGames;
}

std::optional<keyValuePair> I18N::GetRandomPromoteGame() {
  std::string channel = Invariant::ToLower(FoundationHost::ChannelServices().GetChannelName());
  // The pointers lead into the shared list, which must not change before the chosen game is copied
  // out.
  std::vector<const keyValuePair*> matches;
  for (const auto& [key, game] : mPromoteGamesDic())
    if (Invariant::ToLower(key).find(channel) != std::string::npos) matches.push_back(&game);
  if (matches.empty()) return std::nullopt;
  return *matches[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(matches.size())))];
}

void I18N::AddDataToDic(std::string_view resPath) {
  // Uses Raw() because State() calls this during its set-up. A resource added before that set-up
  // is overwritten by the words resource where keys coincide.
  TableState& s = Raw();
  std::optional<std::string> text = FoundationHost::LoadTextResource(resPath);
  if (!text) {
    engine::Log::Error(engine::Tagged(kTag, "missing text resource " + std::string(resPath)));
    return;
  }
  for (WordPair& word : ParseWords(*text)) {
    // Copied, not moved out of word, so that the stored pair keeps its own key.
    std::string key = word.key;
    s.mWordDic.insert_or_assign(std::move(key), std::move(word));
  }
}

std::vector<WordPair> I18N::ParseWords(std::string_view text) {
  std::vector<WordPair> words;
  size_t start = 0;
  // With start equal to the size, one last empty line is read and skipped for lack of an equals
  // sign; start then passes the size and the loop ends.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;

    // Only the first equals sign splits, so "k=A=B|||C" gives key k, English "A=B" and Chinese
    // "C". Blanks around it are kept.
    size_t equals = line.find('=');
    if (equals == std::string_view::npos || line.starts_with('#')) continue;
    WordPair word;
    word.key = std::string(line.substr(0, equals));
    std::string value(line.substr(equals + 1));
    ReplaceEscapedLineBreaks(value);
    size_t separator = value.find(kLanguageSeparator);
    if (separator == std::string::npos) {
      // A line with one text serves both languages.
      word.en = value;
      word.zh = value;
    } else {
      word.en = value.substr(0, separator);
      std::string rest = value.substr(separator + kLanguageSeparator.size());
      // Text after a second separator is dropped; without one, find gives npos and the whole rest
      // is taken.
      word.zh = rest.substr(0, rest.find(kLanguageSeparator));
    }
    words.push_back(std::move(word));
  }
  return words;
}

void I18N::Reset() { Raw() = TableState{}; }
