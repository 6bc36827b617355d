/*
 * Picks the text, font and position of a label, or the sprite of an image, for the language in the
 * settings. OnLanguageSwitched chooses the entry and, for labels, SetData applies it; Start takes
 * the same path once. Labels fall back to the default entry when a language has none, while images
 * only tell English from the rest.
 */
#include "panels/toolkit/culture_text.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "foundation/setting_reader.h"

engine::SystemLanguage CultureLanguage() {
  const SettingAsset* settings = SettingReader::ScriptableObject();
  // Without a settings asset the language is English.
  return settings ? settings->Language : engine::SystemLanguage::English;
}

std::string CultureLanguageName() {
  std::string name(engine::SystemLanguageName(CultureLanguage()));
  // `langKey` is compared exactly with this name, so a key containing capitals never matches. The
  // unsigned char parameter keeps negative char values out of tolower, where they are undefined.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

void CultureText::Start() {
  Text::Start();
  if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(originalPos);
  OnLanguageSwitched();
}

void CultureText::OnLanguageSwitched() {
  if (CultureLanguage() != engine::SystemLanguage::English) {
    const std::string name = CultureLanguageName();
    auto it = std::find_if(otherLangStrs.begin(), otherLangStrs.end(),
                           [&name](const TextInfo& info) { return info.langKey == name; });
    if (it != otherLangStrs.end()) {
      SetData(*it, OnOtherLangFontLoad);
      return;
    }
  }
  SetData(defaultLangStr, OnDefaultLangFontLoad);
}

void CultureText::SetData(const TextInfo& info, const FontLoad& fontLoad) {
  // Measured from originalPos and not from the current position, so repeated switches do not add
  // up their offsets.
  if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(originalPos + info.offset);
  if (!info.text.empty()) {
    text = info.text;
  } else if (OnGetKeyValue) {
    text = OnGetKeyValue(info.key);
  } else {
    // Nothing can look the key up: the label shows the key, so the gap is seen and not blank.
    text = info.key;
    if (!keyShownLogged_) engine::Log::Warning("CultureText " + Name() + " has no text for key " + info.key);
    keyShownLogged_ = true;
  }
  if (info.font) font = info.font;
  else if (fontLoad) font = fontLoad();
  else font = nullptr;
}

void CultureImage::OnLanguageSwitched() {
  SetSprite(CultureLanguage() == engine::SystemLanguage::English ? defaultLangSprite.Get() : otherLangSprite.Get());
}
