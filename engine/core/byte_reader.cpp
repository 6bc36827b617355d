/*
 * Holds the reader's failure handling and its longer reads. Every failure ends in Fail, which
 * records the first reason and leaves no bytes to read. The reads here write to their output only
 * on success, so a failed one leaves the caller's value as it was.
 */
#include "engine/core/byte_reader.h"

#include "engine/core/utf8.h"

namespace engine {

void ByteReader::Fail(std::string_view reason) {
  if (error_.empty()) error_ = std::string(reason) + " at byte " + std::to_string(Position());
  end_ = next_;
}

bool ByteReader::FailShort() {
  if (Ok()) Fail("unexpected end of data");
  return false;
}

bool ByteReader::ReadBool(bool& out) {
  uint8_t b = 0;
  if (!ReadByte(b)) return false;
  out = b != 0;
  return true;
}

bool ByteReader::ReadLongEncodedInt(int32_t& out) {
  if (Failed()) return false;
  const char* start = next_;
  uint32_t value = 0;
  for (int group = 0; group < 5; ++group) {
    uint8_t b = 0;
    if (!ReadByte(b)) return false;
    // The fifth group holds bits 28 to 31; bit 31 would make the count negative and more would
    // overflow it.
    if (group == 4 && b > 0x07) break;
    // The bytes AC 02 give 0x2C, then 2 << 7 = 256, together 300.
    value |= static_cast<uint32_t>(b & 0x7F) << (7 * group);
    if ((b & 0x80) == 0) {
      out = static_cast<int32_t>(value);
      return true;
    }
  }
  // Rewinding first makes the error name the byte where the count starts. Fail also cuts the data
  // at next_, so the order matters.
  next_ = start;
  Fail("bad 7-bit encoded length");
  return false;
}

bool ByteReader::FailTextPastEnd(const char* start, int32_t length) {
  next_ = start;
  Fail("a text of " + std::to_string(length) + " bytes runs past the end of the data");
  return false;
}

bool ByteReader::ReadString(std::string& out) {
  std::string_view text;
  if (!ReadStringView(text)) return false;
  out.assign(text);
  return true;
}

bool ByteReader::ReadUtf8String(std::string& out) {
  const char* start = next_;
  // Read into a local so that badly formed text never reaches the caller.
  std::string text;
  if (!ReadString(text)) return false;
  if (!utf8::IsValid(text)) {
    next_ = start;
    Fail("invalid UTF-8 text");
    return false;
  }
  out = std::move(text);
  return true;
}

std::string ByteReader::String() { return std::string(StringView()); }

}  // namespace engine
