/*
 * Decodes values from a byte view, moving position_ only past bytes that Require has found
 * present. A recorded error makes Require refuse all later reads.
 */
#include "engine/nrbf/binary_reader.h"

#include "engine/core/utf8.h"

namespace engine::nrbf {

void BinaryReader::Fail(std::string_view reason) {
  // Keeps the first reason, since later failures only follow from it.
  if (error_.empty()) error_ = std::string(reason) + " at byte " + std::to_string(position_);
}

bool BinaryReader::Require(size_t count) {
  if (Failed()) return false;
  if (count > Remaining()) {
    Fail("unexpected end of data");
    return false;
  }
  return true;
}

bool BinaryReader::ReadByte(uint8_t& out) {
  if (!Require(1)) return false;
  out = static_cast<uint8_t>(bytes_[position_++]);
  return true;
}

bool BinaryReader::Read7BitEncodedInt(int32_t& out) {
  uint32_t value = 0;
  for (int group = 0; group < 5; ++group) {
    uint8_t b = 0;
    if (!ReadByte(b)) return false;
    // The fifth group holds the top four bits of a 32-bit value; anything more overflows.
    if (group == 4 && b > 0x07) {
      Fail("7-bit encoded integer out of range");
      return false;
    }
    // Low groups come first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
    value |= static_cast<uint32_t>(b & 0x7F) << (7 * group);
    if ((b & 0x80) == 0) {
      out = static_cast<int32_t>(value);
      return true;
    }
  }
  Fail("7-bit encoded integer too long");
  return false;
}

bool BinaryReader::ReadString(std::string& out) {
  int32_t length = 0;
  if (!Read7BitEncodedInt(length)) return false;
  // The decoder lets no more than 0x07 into the fifth group, so length is not negative and the
  // cast keeps its value.
  if (!Require(static_cast<size_t>(length))) return false;
  std::string_view text = bytes_.substr(position_, static_cast<size_t>(length));
  if (!utf8::IsValid(text)) {
    Fail("invalid UTF-8 text");
    return false;
  }
  position_ += static_cast<size_t>(length);
  out.assign(text);
  return true;
}

}  // namespace engine::nrbf
