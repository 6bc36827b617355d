#pragma once
// The one bounds-checked reader of little-endian binary data (manifests, config tables, object
// streams, preference files). It views the bytes, which must outlive it. A read that the bytes do
// not hold fails the reader: it answers false, or zero and empty in the value forms, and every
// later read fails too, so a caller may read a whole record and test once. The first failure is
// kept as a message. A failed reader holds no more bytes (Remaining() is 0, AtEnd() true), which
// is what fails every later read without a test of its own.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes)
      : begin_(bytes.data()), next_(bytes.data()), end_(bytes.data() + bytes.size()) {}
  explicit ByteReader(std::string&&) = delete;

  bool ReadByte(uint8_t& out) {
    if (!Require(1)) return false;
    out = static_cast<uint8_t>(*next_++);
    return true;
  }
  // Any non-zero byte reads as true.
  bool ReadBool(bool& out);

  // Integers and IEEE 754 floats, least significant byte first.
  template <class T>
  requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
  bool ReadLittleEndian(T& out) {
    const char* at = Take(sizeof(T));
    if (!at) return false;
    out = LittleEndianAt<T>(at);
    return true;
  }
  // The value whose bytes start at `at`, least significant byte first.
  template <class T>
  requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
  static T LittleEndianAt(const char* at) {
    using Bits = std::conditional_t<
        sizeof(T) == 1, uint8_t,
        std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
    Bits bits = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&bits, at, sizeof(T));
    } else {
      for (size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<Bits>(static_cast<uint8_t>(at[i])) << (8 * i);
    }
    T out;
    std::memcpy(&out, &bits, sizeof(T));
    return out;
  }
  // The next `count` bytes, which the reader moves past; none (and the reader fails) when the
  // bytes do not hold them. A run of fixed fields is taken with one check and then decoded with
  // LittleEndianAt.
  const char* Take(size_t count) {
    if (!Require(count)) return nullptr;
    const char* at = next_;
    next_ += count;
    return at;
  }

  // The next `count` bytes, left unread; none when the bytes do not hold them (which does not fail
  // the reader). A failed reader holds no bytes.
  const char* Peek(size_t count) const { return count <= Remaining() ? next_ : nullptr; }

  // A count of 7 bits per byte, lowest group first, the top bit set on every byte but the last:
  // at most five bytes, and the fifth at most 0x07, so the count is a non-negative 32-bit integer.
  bool Read7BitEncodedInt(int32_t& out) {
    if (next_ < end_ && (static_cast<uint8_t>(*next_) & 0x80) == 0) {
      out = static_cast<uint8_t>(*next_++);
      return true;
    }
    return ReadLongEncodedInt(out);
  }
  // A text: its byte count as a 7-bit encoded count, then the bytes, taken as they are.
  bool ReadString(std::string& out);
  // The same as a view into the bytes, valid as long as they are: nothing is copied.
  bool ReadStringView(std::string_view& out) {
    const char* start = next_;
    int32_t length = 0;
    if (!Read7BitEncodedInt(length)) return false;
    const auto size = static_cast<size_t>(length);
    if (size > Remaining()) return FailTextPastEnd(start, length);
    out = std::string_view(next_, size);
    next_ += size;
    return true;
  }
  // The same, refusing bytes that are not well-formed UTF-8.
  bool ReadUtf8String(std::string& out);

  // One overload per value kind, for readers that visit the fields of a record.
  bool Read(bool& out) { return ReadBool(out); }
  bool Read(std::string& out) { return ReadString(out); }
  template <class T>
  requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
  bool Read(T& out) { return ReadLittleEndian(out); }

  // Value forms for readers that test once after a record.
  uint8_t Byte() {
    uint8_t b = 0;
    return ReadByte(b) ? b : 0;
  }
  bool Bool() { return Byte() != 0; }
  int32_t Int32() { return Value<int32_t>(); }
  uint32_t UInt32() { return Value<uint32_t>(); }
  int64_t Int64() { return Value<int64_t>(); }
  float Float() { return Value<float>(); }
  std::string String();
  std::string_view StringView() {
    std::string_view text;
    return ReadStringView(text) ? text : std::string_view();
  }

  bool Ok() const { return error_.empty(); }
  bool Failed() const { return !error_.empty(); }
  // Why the first failing read failed, with its byte position; empty while every read succeeded.
  const std::string& Error() const { return error_; }
  // Fails the reader with the caller's own reason (kept only when it is the first).
  void Fail(std::string_view reason);

  size_t Position() const { return static_cast<size_t>(next_ - begin_); }
  size_t Remaining() const { return static_cast<size_t>(end_ - next_); }
  bool AtEnd() const { return next_ >= end_; }

 private:
  // (A read of no bytes still fails on a failed reader.)
  bool Require(size_t count) { return (count <= Remaining() && (count != 0 || Ok())) || FailShort(); }
  // The slow paths, kept out of line: a failed read, and a count longer than one byte.
  bool FailShort();
  bool FailTextPastEnd(const char* start, int32_t length);
  bool ReadLongEncodedInt(int32_t& out);
  template <class T>
  T Value() {
    T v{};
    return ReadLittleEndian(v) ? v : T{};
  }

  // The bytes run from begin_ to end_ (which a failure moves back to next_); next_ is the next to
  // be read.
  const char* begin_;
  const char* next_;
  const char* end_;
  std::string error_;
};

}  // namespace engine
