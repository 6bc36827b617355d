#pragma once
// The hash behind the manifest's lookup tables: a text taken a word at a time and then mixed, so
// that every bit of it reaches the low bits an open-addressing table looks at. Not for storing:
// it may change with the build.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace VirtualTree {

inline constexpr uint64_t kTextHashSeed = 14695981039346656037ull;

namespace text_hash_detail {

inline constexpr uint64_t kStep = 0x9E3779B97F4A7C15ull;

// Eight bytes at `p` as one little-endian word.
inline uint64_t LoadWord(const char* p) {
  uint64_t word;
  std::memcpy(&word, p, 8);
  if constexpr (std::endian::native != std::endian::little) word = __builtin_bswap64(word);
  return word;
}

// The `n` (< 8) bytes at `p` as one little-endian word, zero above them. Built in registers from
// at most three loads, so that no byte-wise copy through memory stalls the load after it.
inline uint64_t LoadTailWord(const char* p, size_t n) {
  auto byte = [&](size_t i) { return static_cast<uint64_t>(static_cast<uint8_t>(p[i])) << (8 * i); };
  if (n >= 4) {
    uint32_t low;
    uint32_t high;
    std::memcpy(&low, p, 4);
    std::memcpy(&high, p + n - 4, 4);
    if constexpr (std::endian::native != std::endian::little) {
      low = __builtin_bswap32(low);
      high = __builtin_bswap32(high);
    }
    return low | static_cast<uint64_t>(high) << (8 * (n - 4));
  }
  if (n == 0) return 0;
  return byte(0) | byte(n / 2) | byte(n - 1);
}

// Ends a hash with the last partial word of a text of `size` bytes.
inline uint64_t Finish(uint64_t h, uint64_t tail, size_t size) {
  h = (h ^ tail ^ (static_cast<uint64_t>(size) << 58)) * kStep;
  h ^= h >> 32;
  h *= 0xD6E8FEB86659FD93ull;
  return h ^ (h >> 32);
}

}  // namespace text_hash_detail

// Continues `h` with `text`.
inline uint64_t HashText(uint64_t h, std::string_view text) {
  using namespace text_hash_detail;
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) h = (h ^ LoadWord(text.data() + i)) * kStep;
  return Finish(h, LoadTailWord(text.data() + i, text.size() - i), text.size());
}

inline uint64_t HashText(std::string_view text) { return HashText(kTextHashSeed, text); }

// Continues `h` with the text before the first `stop` byte of `text` (all of it when there is
// none), exactly as HashText does with that piece, and sets `length` to the piece's length. The
// bytes are looked at once: each word is searched for `stop` as it is hashed.
inline uint64_t HashTextUntil(uint64_t h, std::string_view text, char stop, size_t& length) {
  using namespace text_hash_detail;
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  constexpr uint64_t kHighs = 0x8080808080808080ull;
  const uint64_t stops = kOnes * static_cast<uint8_t>(stop);
  for (size_t i = 0;; i += 8) {
    const bool whole = i + 8 <= text.size();
    uint64_t word = whole ? LoadWord(text.data() + i) : LoadTailWord(text.data() + i, text.size() - i);
    const uint64_t x = word ^ stops;
    // The lowest high bit set marks the first byte equal to `stop` (bytes above a text's end are
    // zero, which is no stop byte unless `stop` is zero, and then the piece ends there anyway).
    const uint64_t found = (x - kOnes) & ~x & kHighs;
    if (found) {
      const size_t k = static_cast<size_t>(std::countr_zero(found)) / 8;
      length = std::min(i + k, text.size());
      return Finish(h, k ? word & (~0ull >> (64 - 8 * k)) : 0, length);
    }
    if (!whole) {
      length = text.size();
      return Finish(h, word, length);
    }
    h = (h ^ word) * kStep;
  }
}

}  // namespace VirtualTree
