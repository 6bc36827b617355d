#pragma once
// Shows the child made for the game's language: children are named with the suffix "@cn"
// (Chinese) or "@en" (every other language).

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"

class SwitchObjectByLanguage : public engine::Behaviour {
 public:
  // The settings asset's language as its lower-case name ("chinese", "english", ...).
  static std::string GetLanguage();
  // "@cn" for Chinese, else "@en".
  static std::string_view LanguageSuffix();

  // Every direct child is active exactly when its name ends with the language's suffix.
  void Awake() override;
  // The direct child named `name` followed by the language's suffix, or none.
  engine::Transform* GetTargetLanguageObject(std::string_view name) const;
};
