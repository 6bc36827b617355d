#pragma once
// The face expression table: the pictures of the ten face slots for each expression.

#include "config/template_byte.h"

#define NPC_EMOJI_TEMPLATE_COLUMNS(X) \
  X(std::string, key)                 \
  X(std::string, remark)              \
  X(std::string, Element0)            \
  X(std::string, Element1)            \
  X(std::string, Element2)            \
  X(std::string, Element3)            \
  X(std::string, Element4)            \
  X(std::string, Element5)            \
  X(std::string, Element6)            \
  X(std::string, Element7)            \
  X(std::string, Element8)            \
  X(std::string, Element9)            \
  X(std::string, Element10)

class NpcEmojiTemplate : public TemplateRow<NpcEmojiTemplate> {
 public:
  CONFIG_COLUMNS(NPC_EMOJI_TEMPLATE_COLUMNS)

  static constexpr size_t kElementCount = 11;
  // `Element0` to `Element10` by number; the empty text past the last.
  const std::string& Element(size_t index) const;
  // "keep" and the empty text leave a face slot's picture in place.
  static bool KeepsPicture(std::string_view element) { return element.empty() || element == "keep"; }
  // "cloth", the slot's index in three digits, "_" and the element: (3, "g_mouthS") gives
  // "cloth003_g_mouthS".
  static std::string PictureName(int32_t slotIndex, std::string_view element);
  // `Element10` "true" moves the nose, unless `Element9` is "keep".
  bool MovesNose() const { return Element9 != "keep" && Element10 == "true"; }
};
#undef NPC_EMOJI_TEMPLATE_COLUMNS

class NpcEmojiTemplateByte final : public TemplateByte<NpcEmojiTemplateByte, NpcEmojiTemplate> {
 public:
  static constexpr std::string_view kClassName = "NpcEmojiTemplateByte";
};
