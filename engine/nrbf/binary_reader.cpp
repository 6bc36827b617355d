#include "engine/nrbf/binary_reader.h"

namespace engine::nrbf {

void BinaryReader::Fail(std::string_view reason) {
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
  if (!Require(static_cast<size_t>(length))) return false;
  std::string_view text = bytes_.substr(position_, static_cast<size_t>(length));
  if (!IsValidUtf8(text)) {
    Fail("invalid UTF-8 text");
    return false;
  }
  position_ += static_cast<size_t>(length);
  out.assign(text);
  return true;
}

bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<uint8_t>(text[i]);
    size_t extra = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + extra >= text.size()) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const auto cc = static_cast<uint8_t>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace engine::nrbf
