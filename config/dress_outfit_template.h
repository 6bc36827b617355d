#pragma once
// The outfit table: the look of every designed doll, keyed "Npc" and the doll's index in three
// digits.

#include "config/template_byte.h"

#define DRESS_OUTFIT_TEMPLATE_COLUMNS(X) \
  X(std::string, key)                    \
  X(std::string, remark)                 \
  X(std::string, Type)                   \
  X(std::string, Gender)                 \
  X(std::string, Body)                   \
  X(std::string, BodyColor)              \
  X(int32_t, Face)                       \
  X(int32_t, Beard)                      \
  X(int32_t, Eyes)                       \
  X(int32_t, Eyebrow)                    \
  X(int32_t, Nose)                       \
  X(int32_t, Mouth)                      \
  X(int32_t, Lipstick)                   \
  X(int32_t, FacePainting)               \
  X(int32_t, Hair)                       \
  X(std::string, HairColor)              \
  X(int32_t, Headwear)                   \
  X(int32_t, Suit)                       \
  X(int32_t, Shoes)                      \
  X(int32_t, Wings)                      \
  X(int32_t, FaceWear)                   \
  X(int32_t, Handheld)                   \
  X(int32_t, Necklace)                   \
  X(std::string, RoleAudio)              \
  X(int32_t, column25)                   \
  X(int32_t, column26)                   \
  X(int32_t, column27)                   \
  X(int32_t, column28)                   \
  X(int32_t, column29)                   \
  X(int32_t, column30)                   \
  X(int32_t, column31)                   \
  X(int32_t, column32)                   \
  X(int32_t, column33)                   \
  X(int32_t, column34)                   \
  X(int32_t, column35)                   \
  X(int32_t, column36)                   \
  X(int32_t, column37)                   \
  X(int32_t, column38)                   \
  X(int32_t, Sort)

class DressOutfitTemplate : public TemplateRow<DressOutfitTemplate> {
 public:
  CONFIG_COLUMNS(DRESS_OUTFIT_TEMPLATE_COLUMNS)

  // "Npc" and the index in three digits: 7 gives "Npc007".
  static std::string NpcKey(int32_t dollIndex);

  bool IsMermaid() const { return Type == "mermaid"; }
  bool IsAdult() const { return Body == "adult"; }
  // The sound event of the adult doll's happy voice: "VO_MaleHappy", "VO_FemaleHappy", or empty
  // (no voice) for any other gender.
  std::string_view HappyVoice() const;
  // `HairColor` as a whole number; 0 (logged) when it is not one.
  int32_t HairColorIndex() const;
  // The face picture and face mask name: "cloth", `Face` in three digits and "_face".
  std::string FacePicture() const;
};
#undef DRESS_OUTFIT_TEMPLATE_COLUMNS

class DressOutfitTemplateByte final : public TemplateByte<DressOutfitTemplateByte, DressOutfitTemplate> {
 public:
  static constexpr std::string_view kClassName = "DressOutfitTemplateByte";
};
