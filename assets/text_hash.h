#pragma once
// The hash behind the manifest's lookup tables: a text taken a word at a time and then mixed, so
// that every bit of it reaches the low bits an open-addressing table looks at. Not for storing:
// it may change with the build.

#include <cstdint>
#include <cstring>
#include <string_view>

namespace VirtualTree {

inline constexpr uint64_t kTextHashSeed = 14695981039346656037ull;

// Continues `h` with `text`.
inline uint64_t HashText(uint64_t h, std::string_view text) {
  constexpr uint64_t kStep = 0x9E3779B97F4A7C15ull;
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    h = (h ^ word) * kStep;
  }
  uint64_t tail = 0;
  if (i < text.size()) std::memcpy(&tail, text.data() + i, text.size() - i);
  h = (h ^ tail ^ (static_cast<uint64_t>(text.size()) << 58)) * kStep;
  h ^= h >> 32;
  h *= 0xD6E8FEB86659FD93ull;
  return h ^ (h >> 32);
}

inline uint64_t HashText(std::string_view text) { return HashText(kTextHashSeed, text); }

}  // namespace VirtualTree
