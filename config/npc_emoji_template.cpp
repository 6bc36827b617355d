/*
 * Gives numbered access to the element columns and builds the face picture names.
 */
#include "config/npc_emoji_template.h"

#include "config/config_number.h"

const std::string& NpcEmojiTemplate::Element(size_t index) const {
  // The member pointers stand in column order, so index 3 reads `Element3`; a new element needs an
  // entry here as well as a higher `kElementCount`.
  static constexpr std::string NpcEmojiTemplate::*kElements[kElementCount] = {
      &NpcEmojiTemplate::Element0, &NpcEmojiTemplate::Element1, &NpcEmojiTemplate::Element2,
      &NpcEmojiTemplate::Element3, &NpcEmojiTemplate::Element4, &NpcEmojiTemplate::Element5,
      &NpcEmojiTemplate::Element6, &NpcEmojiTemplate::Element7, &NpcEmojiTemplate::Element8,
      &NpcEmojiTemplate::Element9, &NpcEmojiTemplate::Element10};
  // Static, because the function returns a reference to it.
  static const std::string kNone;
  return index < kElementCount ? this->*kElements[index] : kNone;
}

std::string NpcEmojiTemplate::PictureName(int32_t slotIndex, std::string_view element) {
  return "cloth" + ConfigNumber::ThreeDigits(slotIndex) + "_" + std::string(element);
}
