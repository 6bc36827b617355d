#pragma once
// Appends little-endian numbers and length-prefixed UTF-8 texts to a byte buffer, the way the
// binary record formats of the saved files encode them.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::nrbf {

class BinaryWriter {
 public:
  void WriteByte(uint8_t value) { bytes_.push_back(static_cast<char>(value)); }

  // Integers and IEEE 754 floats, least significant byte first.
  template <class T>
  requires std::is_arithmetic_v<T>
  void WriteLittleEndian(T value) {
    using Bits = std::conditional_t<
        sizeof(T) == 1, uint8_t,
        std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
    Bits bits;
    std::memcpy(&bits, &value, sizeof(T));
    for (size_t i = 0; i < sizeof(T); ++i) WriteByte(static_cast<uint8_t>(bits >> (8 * i)));
  }

  // An unsigned count, 7 bits per byte, least significant group first, the high bit set on every
  // byte but the last.
  void Write7BitEncodedInt(uint32_t value);

  // The UTF-8 byte count as a 7-bit encoded integer, then the bytes.
  void WriteString(std::string_view text);

  const std::string& Bytes() const { return bytes_; }
  std::string TakeBytes() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

}  // namespace engine::nrbf
