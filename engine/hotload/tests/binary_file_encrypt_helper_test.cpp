#include "engine/hotload/binary_file_encrypt_helper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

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
