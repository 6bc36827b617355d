#pragma once
// The counterpart of ByteReader: appends little-endian numbers and 7-bit length-prefixed texts to
// a growing byte buffer.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class ByteWriter {
 public:
  void WriteByte(uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void WriteBool(bool value) { WriteByte(value ? 1 : 0); }

  // Integers and IEEE 754 floats, least significant byte first.
  template <class T>
  requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
  void WriteLittleEndian(T value) {
    using Bits = std::conditional_t<
        sizeof(T) == 1, uint8_t,
        std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
    Bits bits;
    std::memcpy(&bits, &value, sizeof(T));
    for (size_t i = 0; i < sizeof(T); ++i) WriteByte(static_cast<uint8_t>(bits >> (8 * i)));
  }
  void WriteInt32(int32_t value) { WriteLittleEndian(value); }
  void WriteUInt32(uint32_t value) { WriteLittleEndian(value); }
  void WriteInt64(int64_t value) { WriteLittleEndian(value); }
  void WriteFloat(float value) { WriteLittleEndian(value); }

  // 7 bits per byte, lowest group first, the top bit set on every byte but the last.
  void Write7BitEncodedInt(uint32_t value);
  // The byte count as a 7-bit encoded count, then the bytes. A text must stay below 2 GiB, the
  // most a reader accepts; a longer one is a broken caller contract (std::length_error).
  void WriteString(std::string_view text);

  // One overload per value kind, for writers that visit the fields of a record.
  void Write(bool value) { WriteBool(value); }
  void Write(std::string_view text) { WriteString(text); }
  void Write(const std::string& text) { WriteString(text); }
  template <class T>
  requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
  void Write(T value) { WriteLittleEndian(value); }

  const std::string& Bytes() const { return bytes_; }
  std::string TakeBytes() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

}  // namespace engine
