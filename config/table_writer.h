#pragma once
// Writes the binary encoding of config table files (little-endian), the reverse of TableReader.

#include <cstdint>
#include <string>
#include <string_view>

class TableWriter {
 public:
  void WriteInt32(int32_t value);
  void WriteFloat(float value);
  // 1 for true, 0 for false.
  void WriteBool(bool value);
  // The byte length in 7-bit groups, lowest first, then the bytes.
  void WriteString(std::string_view value);

  void Write(int32_t value) { WriteInt32(value); }
  void Write(float value) { WriteFloat(value); }
  void Write(bool value) { WriteBool(value); }
  void Write(const std::string& value) { WriteString(value); }

  const std::string& Bytes() const { return bytes_; }
  std::string TakeBytes() { return std::move(bytes_); }

 private:
  std::string bytes_;
};
