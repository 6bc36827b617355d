#pragma once
// The scrambler of the packaged code images: a keyed byte stream XORed over the image, with a
// three-byte flag at the end that marks a scrambled file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class BinaryFileEncryptHelper {
 public:
  static constexpr size_t kKeyLength = 32;
  static constexpr std::array<uint8_t, 3> ENCRYPT_FLAG = {0x4D, 0x46, 0xC7};

  // The key stream of one key schedule from a given byte offset on. Each Apply continues where
  // the last one ended, so an image can be unscrambled block by block as it is read. The stream
  // is stepped with counters and a reduction table: no division per byte.
  class KeyStream {
   public:
    explicit KeyStream(const std::array<uint8_t, kKeyLength>& keys, uint64_t offset = 0);
    // XORs the next data.size() bytes of the stream over `data`; scrambles and unscrambles alike.
    void Apply(std::span<uint8_t> data);
    uint64_t Offset() const { return offset_; }

   private:
    std::array<uint8_t, kKeyLength> keys_;
    // For each position class i % 16, the schedule index (i % stride) of its next position.
    std::array<uint8_t, 16> index_{};
    uint32_t position253_ = 0;  // offset_ % 253
    uint64_t offset_ = 0;
  };

  // The plain bytes of a scrambled file, or `data` itself when it does not end with the flag.
  // Throws std::invalid_argument("Decrypt key length must be 32") for a key that is not 32
  // characters (UTF-16 code units) long, before the data is looked at.
  static std::string DecryptData(std::string_view data, std::string_view keyStr);
  // The build step's side: `plain` scrambled with the key, flag appended. Same key contract.
  static std::string EncryptData(std::string_view plain, std::string_view keyStr);
  // Unscrambles in place the bytes of a scrambled file without its flag. Same key contract.
  static void DecryptInPlace(std::span<uint8_t> data, std::string_view keyStr);

  // The 32-byte key schedule of a key; same contract as DecryptData.
  static std::array<uint8_t, kKeyLength> GenerateKey(std::string_view key);
  // True when the three bytes from `offset` are the flag (false when they run past the end).
  static bool IsMatchingFlag(std::string_view data, size_t offset);
};

}  // namespace engine
