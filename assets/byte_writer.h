#pragma once
// Little-endian writes into a growing byte buffer, the counterpart of ByteReader.

#include <cstdint>
#include <string>
#include <string_view>

namespace OSTREL::Addressable {

class ByteWriter {
 public:
  void WriteByte(uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
  void WriteInt32(int32_t value) { WriteUInt32(static_cast<uint32_t>(value)); }
  void WriteUInt32(uint32_t value);
  void WriteInt64(int64_t value);
  void WriteString(std::string_view text);

  const std::string& Bytes() const { return bytes_; }
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

}  // namespace OSTREL::Addressable
