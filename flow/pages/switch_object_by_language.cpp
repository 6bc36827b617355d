/*
 * Derives a name suffix from the settings' language on each call and caches nothing: Awake fixes
 * which children are active once, while a later lookup follows the language set at that moment.
 */
#include "flow/pages/switch_object_by_language.h"

#include <cctype>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "foundation/setting_reader.h"
#include "foundation/transform_utility.h"

std::string SwitchObjectByLanguage::GetLanguage() {
  SettingAsset* settings = SettingReader::ScriptableObject();
  // Without a settings asset the language counts as English, which leads to "@en".
  std::string name(engine::SystemLanguageName(settings ? settings->Language : engine::SystemLanguage::English));
  // tolower is undefined for negative values, so each char goes through unsigned char first.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

std::string_view SwitchObjectByLanguage::LanguageSuffix() { return GetLanguage() == "chinese" ? "@cn" : "@en"; }

void SwitchObjectByLanguage::Awake() {
  const std::string_view suffix = LanguageSuffix();
  for (engine::Transform* child : TransformUtility::GetChildren(transform()))
    child->gameObject()->SetActive(child->gameObject()->Name().ends_with(suffix));
}

engine::Transform* SwitchObjectByLanguage::GetTargetLanguageObject(std::string_view name) const {
  return TransformUtility::GetChildByName(transform(), std::string(name) + std::string(LanguageSuffix()));
}
