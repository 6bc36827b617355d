/*
 * Every read goes through Take, which moves the position only when enough bytes are left; after
 * one failure all later reads fail too.
 */
#include "assets/byte_reader.h"

namespace OSTREL::Addressable {

bool ByteReader::Take(size_t n, const char*& out) {
  // Comparing with what is left avoids the overflow that position_ + n could have.
  if (!ok_ || bytes_.size() - position_ < n) {
    ok_ = false;
    return false;
  }
  out = bytes_.data() + position_;
  position_ += n;
  return true;
}

uint8_t ByteReader::ReadByte() {
  const char* p;
  return Take(1, p) ? static_cast<uint8_t>(*p) : 0;
}

bool ByteReader::ReadBool() { return ReadByte() != 0; }

uint32_t ByteReader::ReadUInt32() {
  const char* p;
  if (!Take(4, p)) return 0;
  uint32_t v = 0;
  // From the last byte down, so the first ends lowest: 2C 01 00 00 gives 300.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(p[i]);
  return v;
}

int32_t ByteReader::ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }

int64_t ByteReader::ReadInt64() {
  const char* p;
  if (!Take(8, p)) return 0;
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(p[i]);
  return static_cast<int64_t>(v);
}

std::string ByteReader::ReadString() {
  uint32_t length = 0;
  for (int shift = 0;; shift += 7) {
    // A 32-bit length takes at most five groups of seven bits.
    if (shift > 28) {
      ok_ = false;
      return {};
    }
    uint8_t b = ReadByte();
    if (!ok_) return {};
    // Low groups come first: AC 02 gives 0x2C + (2 << 7) = 300.
    length |= static_cast<uint32_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) break;
  }
  const char* p;
  if (!Take(length, p)) return {};
  return std::string(p, length);
}

}  // namespace OSTREL::Addressable
