#include "engine/hotload/binary_file_encrypt_helper.h"

#include <stdexcept>

#include "engine/core/utf8.h"

namespace engine {

namespace {

// Paired with the build step that scrambles the packaged images: changing any of them makes
// every shipped image unreadable. Byte i of the stream is
//   (schedule[i % (kStrideBase + i % kStridePeriod)] + i) % kStreamModulus.
constexpr int kSeed = 61;
constexpr int kScheduleModulus = 251;
constexpr uint32_t kStrideBase = 17;
constexpr uint32_t kStridePeriod = 16;  // kStrideBase + kStridePeriod - 1 stays within the schedule
constexpr uint32_t kStreamModulus = 253;

static_assert(kStrideBase + kStridePeriod - 1 <= BinaryFileEncryptHelper::kKeyLength);
// Stepping a schedule index by one period needs one subtraction at most.
static_assert(kStridePeriod < kStrideBase);

// (a + b) % kStreamModulus for a schedule byte a < 251 and b < kStreamModulus.
constexpr auto kReduce = [] {
  std::array<uint8_t, 256 + kStreamModulus> table{};
  for (uint32_t v = 0; v < table.size(); ++v) table[v] = static_cast<uint8_t>(v % kStreamModulus);
  return table;
}();

constexpr uint32_t Stride(uint32_t positionClass) { return kStrideBase + positionClass; }

}  // namespace

BinaryFileEncryptHelper::KeyStream::KeyStream(const std::array<uint8_t, kKeyLength>& keys, uint64_t offset)
    : keys_(keys), position253_(static_cast<uint32_t>(offset % kStreamModulus)), offset_(offset) {
  for (uint32_t c = 0; c < kStridePeriod; ++c) {
    // The first position at or after `offset` in class c.
    uint64_t first = offset + (c + kStridePeriod - offset % kStridePeriod) % kStridePeriod;
    index_[c] = static_cast<uint8_t>(first % Stride(c));
  }
}

// Written with plain pointers and no helper calls in the loop, so that it stays quick in the
// unoptimised sanitizer build too, where the game's whole image goes through it at start-up.
void BinaryFileEncryptHelper::KeyStream::Apply(std::span<uint8_t> data) {
  const uint8_t* keys = keys_.data();
  const uint8_t* reduce = kReduce.data();
  uint8_t* index = index_.data();
  uint8_t* byte = data.data();
  uint8_t* const end = byte + data.size();
  uint32_t c = static_cast<uint32_t>(offset_ % kStridePeriod);
  uint32_t p = position253_;
  while (byte != end) {
    uint32_t i = index[c];
    *byte++ ^= reduce[keys[i] + p];
    // The next position of this class lies one period on.
    i += kStridePeriod;
    const uint32_t stride = kStrideBase + c;
    if (i >= stride) i -= stride;
    index[c] = static_cast<uint8_t>(i);
    c = (c + 1) & (kStridePeriod - 1);
    if (++p == kStreamModulus) p = 0;
  }
  position253_ = p;
  offset_ += data.size();
}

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
  KeyStream(keys).Apply({reinterpret_cast<uint8_t*>(plain.data()), plain.size()});
  return plain;
}

void BinaryFileEncryptHelper::DecryptInPlace(std::span<uint8_t> data, std::string_view keyStr) {
  KeyStream(GenerateKey(keyStr)).Apply(data);
}

std::string BinaryFileEncryptHelper::EncryptData(std::string_view plain, std::string_view keyStr) {
  auto keys = GenerateKey(keyStr);
  std::string data;
  data.reserve(plain.size() + ENCRYPT_FLAG.size());
  data.assign(plain);
  KeyStream(keys).Apply({reinterpret_cast<uint8_t*>(data.data()), data.size()});
  data.append(ENCRYPT_FLAG.begin(), ENCRYPT_FLAG.end());
  return data;
}

}  // namespace engine
