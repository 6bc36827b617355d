#include "engine/hotload/binary_file_encrypt_helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::BinaryFileEncryptHelper;

const std::string kKey = "0123456789abcdefghijklmnopqrstuv";

std::string Flag() {
  return std::string(BinaryFileEncryptHelper::ENCRYPT_FLAG.begin(),
                     BinaryFileEncryptHelper::ENCRYPT_FLAG.end());
}

TEST(BinaryFileEncryptHelper, ScrambledDataComesBackWhole) {
  std::string plain;
  for (int i = 0; i < 1000; ++i) plain.push_back(static_cast<char>(i * 7));
  std::string scrambled = BinaryFileEncryptHelper::EncryptData(plain, kKey);
  ASSERT_EQ(scrambled.size(), plain.size() + 3);
  EXPECT_EQ(scrambled.substr(plain.size()), Flag());
  EXPECT_NE(scrambled.substr(0, plain.size()), plain);
  EXPECT_EQ(BinaryFileEncryptHelper::DecryptData(scrambled, kKey), plain);
}

// The packaged images are scrambled by the build step: the stream must not drift from it.
TEST(BinaryFileEncryptHelper, KeyStreamIsPinned) {
  std::string scrambled = BinaryFileEncryptHelper::EncryptData(std::string(8, '\0'), kKey);
  auto keys = BinaryFileEncryptHelper::GenerateKey(kKey);
  EXPECT_EQ(keys[0], (61 + '0') % 251);
  EXPECT_EQ(keys[31], (61 + 525 + 2365) % 251);  // the codes of "0".."9" and "a".."v"
  for (int i = 0; i < 8; ++i) EXPECT_EQ(static_cast<uint8_t>(scrambled[i]), (keys[i] + i) % 253) << i;
  // Past the first stride the schedule index wraps: byte 40 uses stride 17 + 8 = 25, index 15.
  std::string longer = BinaryFileEncryptHelper::EncryptData(std::string(41, '\0'), kKey);
  EXPECT_EQ(static_cast<uint8_t>(longer[40]), (keys[15] + 40) % 253);
}

// The stream written out from its definition, one division per term.
uint8_t ReferenceMask(const std::array<uint8_t, 32>& keys, uint64_t i) {
  uint64_t stride = 17 + i % 16;
  return static_cast<uint8_t>((keys[i % stride] + i) % 253);
}

// The stepped stream must give the defined bytes from any offset and in pieces of any size,
// across the 253-byte wrap and long past every stride's period.
TEST(BinaryFileEncryptHelper, KeyStreamMatchesItsDefinitionInAnyPieces) {
  auto keys = BinaryFileEncryptHelper::GenerateKey(kKey);
  struct Case {
    uint64_t offset;
    std::vector<size_t> pieces;
  };
  const Case cases[] = {
      {0, {100000}},
      {0, {1, 2, 3, 15, 16, 17, 252, 253, 254, 5000}},
      {7, {9, 31, 64, 4096}},
      {252, {1, 1, 1, 600}},
      {(uint64_t{1} << 33) + 5, {3000}},  // an offset past 32 bits
  };
  for (const Case& c : cases) {
    BinaryFileEncryptHelper::KeyStream stream(keys, c.offset);
    uint64_t at = c.offset;
    for (size_t size : c.pieces) {
      std::vector<uint8_t> bytes(size, 0);
      stream.Apply(bytes);
      for (size_t k = 0; k < size; ++k, ++at)
        ASSERT_EQ(bytes[k], ReferenceMask(keys, at)) << "offset " << c.offset << ", byte " << at;
    }
    EXPECT_EQ(stream.Offset(), at);
  }
}

TEST(BinaryFileEncryptHelper, InPlaceUnscramblingGivesThePlainBytes) {
  std::string plain(70000, '\0');
  for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>(i * 31 + i / 7);
  std::string scrambled = BinaryFileEncryptHelper::EncryptData(plain, kKey);
  std::vector<uint8_t> bytes(scrambled.begin(), scrambled.end() - 3);
  BinaryFileEncryptHelper::DecryptInPlace(bytes, kKey);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), plain.begin(), plain.end(),
                         [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); }));
  EXPECT_THROW(BinaryFileEncryptHelper::DecryptInPlace(bytes, "short"), std::invalid_argument);
}

TEST(BinaryFileEncryptHelper, DataWithoutTheFlagIsReturnedUnchanged) {
  struct Case {
    std::string name;
    std::string data;
  };
  const Case cases[] = {
      {"empty", ""},
      {"shorter than the flag", Flag().substr(0, 2)},
      {"plain bytes", "hello, world"},
      {"flag not at the end", Flag() + "x"},
      {"last flag byte differs", "abc" + Flag().substr(0, 2) + "z"},
  };
  for (const Case& c : cases) EXPECT_EQ(BinaryFileEncryptHelper::DecryptData(c.data, kKey), c.data) << c.name;
}

TEST(BinaryFileEncryptHelper, TheFlagAloneUnscramblesToNothing) {
  EXPECT_EQ(BinaryFileEncryptHelper::DecryptData(Flag(), kKey), "");
}

TEST(BinaryFileEncryptHelper, KeyMustHaveThirtyTwoCharacters) {
  for (const std::string& key : {kKey.substr(0, 31), kKey + "w", std::string()}) {
    try {
      BinaryFileEncryptHelper::DecryptData("not scrambled", key);
      ADD_FAILURE() << "no error for a key of " << key.size();
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "Decrypt key length must be 32");
    }
  }
  EXPECT_THROW(BinaryFileEncryptHelper::EncryptData("x", "short"), std::invalid_argument);
}

// Characters, not bytes, count: "é" is two UTF-8 bytes but one character.
TEST(BinaryFileEncryptHelper, KeyLengthCountsCharacters) {
  std::string accented = "\xC3\xA9" + kKey.substr(1);
  ASSERT_EQ(accented.size(), 33u);
  std::string scrambled = BinaryFileEncryptHelper::EncryptData("payload", accented);
  EXPECT_EQ(BinaryFileEncryptHelper::DecryptData(scrambled, accented), "payload");
  EXPECT_EQ(BinaryFileEncryptHelper::GenerateKey(accented)[0], (61 + 0xE9) % 251);
}

TEST(BinaryFileEncryptHelper, AnotherKeyDoesNotUnscramble) {
  std::string scrambled = BinaryFileEncryptHelper::EncryptData("the image bytes", kKey);
  std::string other = "vutsrqponmlkjihgfedcba9876543210";
  EXPECT_NE(BinaryFileEncryptHelper::DecryptData(scrambled, other), "the image bytes");
}

TEST(BinaryFileEncryptHelper, FlagTestStaysInsideTheData) {
  std::string data = "ab" + Flag();
  EXPECT_TRUE(BinaryFileEncryptHelper::IsMatchingFlag(data, 2));
  EXPECT_FALSE(BinaryFileEncryptHelper::IsMatchingFlag(data, 1));
  EXPECT_FALSE(BinaryFileEncryptHelper::IsMatchingFlag(data, 3));
  EXPECT_FALSE(BinaryFileEncryptHelper::IsMatchingFlag(data, 99));
}

}  // namespace
