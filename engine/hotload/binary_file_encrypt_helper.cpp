#include "engine/hotload/binary_file_encrypt_helper.h"

#include <stdexcept>
#include <vector>

#include "engine/core/utf8.h"

namespace engine {

namespace {

// Paired with the build step that scrambles the packaged images: changing any of them makes
// every shipped image unreadable.
constexpr int kSeed = 61;
constexpr int kScheduleModulus = 251;
constexpr size_t kStrideBase = 17;
constexpr size_t kStridePeriod = 16;  // kStrideBase + kStridePeriod - 1 stays within the schedule
constexpr uint64_t kStreamModulus = 253;

static_assert(kStrideBase + kStridePeriod - 1 <= BinaryFileEncryptHelper::kKeyLength);

// XORs the key stream over `data` in place; the same pass scrambles and unscrambles.
void ApplyStream(std::string& data, const std::array<uint8_t, BinaryFileEncryptHelper::kKeyLength>& keys) {
  for (size_t i = 0; i < data.size(); ++i) {
    size_t stride = kStrideBase + i % kStridePeriod;
    auto mask = static_cast<uint8_t>((keys[i % stride] + static_cast<uint64_t>(i)) % kStreamModulus);
    data[i] = static_cast<char>(static_cast<uint8_t>(data[i]) ^ mask);
  }
}

}  // namespace

std::array<uint8_t, BinaryFileEncryptHelper::kKeyLength> BinaryFileEncryptHelper::GenerateKey(
    std::string_view key) {
  // The key's characters as UTF-16 code units, as the key was defined on the build side.
  std::u16string units = utf8::ToUtf16(key);
  if (units.size() != kKeyLength) throw std::invalid_argument("Decrypt key length must be 32");
  std::array<uint8_t, kKeyLength> keys{};
  int sum = kSeed;
  for (size_t i = 0; i < kKeyLength; ++i) {
    sum += units[i];
    keys[i] = static_cast<uint8_t>(sum % kScheduleModulus);
  }
  return keys;
}

bool BinaryFileEncryptHelper::IsMatchingFlag(std::string_view data, size_t offset) {
  if (offset > data.size() || data.size() - offset < ENCRYPT_FLAG.size()) return false;
  for (size_t k = 0; k < ENCRYPT_FLAG.size(); ++k)
    if (static_cast<uint8_t>(data[offset + k]) != ENCRYPT_FLAG[k]) return false;
  return true;
}

std::string BinaryFileEncryptHelper::DecryptData(std::string_view data, std::string_view keyStr) {
  auto keys = GenerateKey(keyStr);
  if (data.size() < ENCRYPT_FLAG.size() || !IsMatchingFlag(data, data.size() - ENCRYPT_FLAG.size()))
    return std::string(data);
  std::string plain(data.substr(0, data.size() - ENCRYPT_FLAG.size()));
  ApplyStream(plain, keys);
  return plain;
}

std::string BinaryFileEncryptHelper::EncryptData(std::string_view plain, std::string_view keyStr) {
  auto keys = GenerateKey(keyStr);
  std::string data(plain);
  ApplyStream(data, keys);
  data.append(ENCRYPT_FLAG.begin(), ENCRYPT_FLAG.end());
  return data;
}

}  // namespace engine
