#pragma once
// Bounds-checked reading of the binary encoding of config table files (little-endian).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class TableReader {
 public:
  explicit TableReader(std::string_view bytes) : bytes_(bytes) {}
  // The reader views the bytes, so they must outlive it.
  explicit TableReader(std::string&&) = delete;

  // Each read answers false and leaves the reader failed when the bytes do not hold the value;
  // a failed reader reads nothing more and keeps the first error.
  bool ReadInt32(int32_t& out) {
    uint32_t v = 0;
    if (!ReadFixed(&v, 4, "a 32-bit value")) return false;
    if constexpr (std::endian::native == std::endian::big) v = ByteSwap(v);
    out = static_cast<int32_t>(v);
    return true;
  }
  bool ReadFloat(float& out) {
    int32_t bits = 0;
    if (!ReadInt32(bits)) return false;
    out = std::bit_cast<float>(bits);
    return true;
  }
  bool ReadBool(bool& out) {
    uint8_t b = 0;
    if (!ReadFixed(&b, 1, "a bool")) return false;
    out = b != 0;
    return true;
  }
  // A length of 1 to 5 bytes (7 bits each, lowest group first), then that many bytes of UTF-8.
  bool ReadString(std::string& out) {
    // Most texts are shorter than 128 bytes: a one-byte length.
    if (!failed_ && pos_ < bytes_.size()) {
      const uint8_t length = static_cast<uint8_t>(bytes_[pos_]);
      if (length < 0x80 && length < bytes_.size() - pos_) {
        out.assign(bytes_.data() + pos_ + 1, length);
        pos_ += 1 + length;
        return true;
      }
    }
    return ReadLongString(out);
  }

  // The four column types, for the column visitors.
  bool Read(int32_t& out) { return ReadInt32(out); }
  bool Read(float& out) { return ReadFloat(out); }
  bool Read(bool& out) { return ReadBool(out); }
  bool Read(std::string& out) { return ReadString(out); }

  bool Failed() const { return failed_; }
  const std::string& Error() const { return error_; }
  size_t Position() const { return pos_; }
  size_t Remaining() const { return bytes_.size() - pos_; }

 private:
  static uint32_t ByteSwap(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xFF00) | ((v << 8) & 0xFF0000) | (v << 24);
  }
  bool ReadFixed(void* out, size_t count, const char* what) {
    if (failed_ || Remaining() < count) return FailShort(what);
    std::memcpy(out, bytes_.data() + pos_, count);
    pos_ += count;
    return true;
  }
  bool FailShort(const char* what);
  bool ReadLongString(std::string& out);
  bool Fail(std::string what);

  std::string_view bytes_;
  size_t pos_ = 0;
  bool failed_ = false;
  std::string error_;
};
