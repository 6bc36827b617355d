#pragma once
// A text label and an image that show one of two contents by the game's language
// (SettingAsset.Language): the default content for English, another for the other languages.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/render/sprite.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The game's language, English when no settings asset is there, and its lower-case name.
engine::SystemLanguage CultureLanguage();
std::string CultureLanguageName();

class CultureText : public engine::Text {
 public:
  struct TextInfo {
    std::string langKey;
    std::string key;
    std::string text;
    engine::Ref<engine::Font> font;
    engine::Vector2 offset;
  };

  TextInfo defaultLangStr;
  std::vector<TextInfo> otherLangStrs;
  engine::Vector2 originalPos;

  using FontLoad = std::function<engine::Font*()>;
  static inline FontLoad OnDefaultLangFontLoad;
  static inline FontLoad OnOtherLangFontLoad;
  static inline std::function<std::string(const std::string&)> OnGetKeyValue;

  void Start() override;
  void OnLanguageSwitched();
  // Applies one entry: its offset from originalPos, its text (else the key's value, else the key
  // itself, logged once) and its font (else the font function's).
  void SetData(const TextInfo& info, const FontLoad& fontLoad);

 private:
  bool keyShownLogged_ = false;
};

class CultureImage : public engine::Image {
 public:
  engine::Ref<engine::Sprite> defaultLangSprite;
  engine::Ref<engine::Sprite> otherLangSprite;

  void Start() override { OnLanguageSwitched(); }
  void OnLanguageSwitched();
};
