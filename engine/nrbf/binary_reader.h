#pragma once
// Reads little-endian numbers and length-prefixed UTF-8 texts from a byte buffer, checking every
// read against the end of the buffer. The first failure is kept as a message and every later read
// fails too, so a caller can read a whole record and test once.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::nrbf {

class BinaryReader {
 public:
  explicit BinaryReader(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return position_ >= bytes_.size(); }
  size_t Position() const { return position_; }
  size_t Remaining() const { return bytes_.size() - position_; }
  bool Failed() const { return !error_.empty(); }
  // Why the first failing read failed; empty while every read succeeded.
  const std::string& Error() const { return error_; }
  // Marks the reader failed with the caller's own reason (kept only when it is the first).
  void Fail(std::string_view reason);

  bool ReadByte(uint8_t& out);

  template <class T>
  requires std::is_arithmetic_v<T>
  bool ReadLittleEndian(T& out) {
    if (!Require(sizeof(T))) return false;
    using Bits = std::conditional_t<
        sizeof(T) == 1, uint8_t,
        std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
    Bits bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
      bits |= static_cast<Bits>(static_cast<uint8_t>(bytes_[position_ + i])) << (8 * i);
    position_ += sizeof(T);
    std::memcpy(&out, &bits, sizeof(T));
    return true;
  }

  // A count of at most five 7-bit groups that fits a non-negative 32-bit integer.
  bool Read7BitEncodedInt(int32_t& out);

  // A 7-bit encoded byte count and that many bytes, which must be valid UTF-8.
  bool ReadString(std::string& out);

 private:
  bool Require(size_t count);

  std::string_view bytes_;
  size_t position_ = 0;
  std::string error_;
};

}  // namespace engine::nrbf
