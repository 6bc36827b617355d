#pragma once
// Bounds-checked little-endian reads from a byte buffer. A read past the end marks the reader
// failed and answers zero or empty; callers check Ok() at the points where they would go on.

#include <cstdint>
#include <string>
#include <string_view>

namespace OSTREL::Addressable {

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  uint8_t ReadByte();
  bool ReadBool();  // any non-zero byte reads as true
  int32_t ReadInt32();
  uint32_t ReadUInt32();
  int64_t ReadInt64();
  // A text: its UTF-8 byte length as a 7-bit variable-length integer, then the bytes.
  std::string ReadString();

  bool Ok() const { return ok_; }
  void Fail() { ok_ = false; }
  size_t Position() const { return position_; }
  size_t Remaining() const { return ok_ ? bytes_.size() - position_ : 0; }

 private:
  bool Take(size_t n, const char*& out);

  std::string_view bytes_;
  size_t position_ = 0;
  bool ok_ = true;
};

}  // namespace OSTREL::Addressable
