/*
 * Derives names and numbers from an outfit row's columns, with a fallback for a gender or hair
 * colour it cannot use.
 */
#include "config/dress_outfit_template.h"

#include "config/config_number.h"

std::string DressOutfitTemplate::NpcKey(int32_t dollIndex) {
  return "Npc" + ConfigNumber::ThreeDigits(dollIndex);
}

// The match is case-sensitive and `Body` is not looked at, so a caller that wants adults only must
// test `IsAdult` itself.
std::string_view DressOutfitTemplate::HappyVoice() const {
  if (Gender == "male") return "VO_MaleHappy";
  if (Gender == "female") return "VO_FemaleHappy";
  return {};
}

int32_t DressOutfitTemplate::HairColorIndex() const {
  if (std::optional<int32_t> index = ConfigNumber::ParseInt(HairColor)) return *index;
  engine::Log::Error(
      engine::Tagged(DressOutfitTemplateByte::kClassName,
                     key + ": HairColor \"" + HairColor + "\" is not a whole number; using 0"));
  return 0;
}

std::string DressOutfitTemplate::FacePicture() const {
  // `Face` 12 gives "cloth012_face".
  return "cloth" + ConfigNumber::ThreeDigits(Face) + "_face";
}
