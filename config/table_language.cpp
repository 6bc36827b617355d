/*
 * Keeps the language hook in a function-local static and calls it on each query, so a changed
 * setting shows at the next lookup.
 */
#include "config/table_language.h"

namespace {

TableLanguage::Source& CurrentSource() {
  static TableLanguage::Source source;
  return source;
}

}  // namespace

void TableLanguage::SetSource(Source source) { CurrentSource() = std::move(source); }

std::string TableLanguage::Name() {
  const Source& source = CurrentSource();
  return source ? source() : std::string("English");
}

std::string TableLanguage::Slot() {
  std::string name = Name();
  for (char& c : name) {
    // Only ASCII capitals change, whatever the locale: "ChineseSimplified" becomes
    // "chinesesimplified".
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

bool TableLanguage::IsChinese() { return Name() == "Chinese"; }
