/*
 * Tests digests, Base64, the keyed ciphers and text decoding, partly against fixed answers and
 * partly by round trip. The fixed answers matter because a change made alike to encryption and
 * decryption would still pass a round trip, yet make older data unreadable. Encrypt yields Base64
 * text for modes C and T, and Decrypt takes that text back with the same key, IV, mode and pre-mix
 * settings. Failures come back as nullopt.
 */
#include "foundation/crypt_utils.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

using EncryptType = CryptUtils::EncryptType;

// The lengths matter: AES takes a 16, 24 or 32-byte key and a 16-byte IV, Triple-DES here a 16 or
// 24-byte key and an 8-byte IV.
constexpr std::string_view kAesKey = "0123456789abcdef";
constexpr std::string_view kAesIv = "fedcba9876543210";
constexpr std::string_view kDesKey = "ABCDEFGHIJKLMNOPQRSTUVWX";
constexpr std::string_view kDesIv = "12345678";

// Reads two digits per byte; an odd last digit is ignored, and std::stoi throws when a pair does
// not start with a hex digit.
std::string FromHex(std::string_view hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return out;
}

// In the UTF-16 case the explicit length 2 keeps the zero byte, which a plain "a\0" literal would
// lose.
TEST(CryptUtilsDigest, Md5GivesUpperCaseHex) {
  EXPECT_EQ(CryptUtils::Md5(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(CryptUtils::Md5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(CryptUtils::Md5("abc", CryptUtils::TextEncoding::UTF8), CryptUtils::Md5("abc"));
  // UTF-16 doubles the bytes, so the digest differs from the UTF-8 one.
  EXPECT_EQ(CryptUtils::Md5("a", CryptUtils::TextEncoding::Unicode), CryptUtils::Md5(std::string("a\0", 2)));
  EXPECT_EQ(CryptUtils::Md5("é", CryptUtils::TextEncoding::ASCII), CryptUtils::Md5("?"));
}

TEST(CryptUtilsDigest, Crc32MatchesTheStandardCheckValue) {
  // The cast compares bit patterns: 0xCBF43926 has its top bit set and would be negative as a
  // signed 32-bit number.
  EXPECT_EQ(static_cast<uint32_t>(CryptUtils::CRC32("123456789")), 0xCBF43926u);
  EXPECT_EQ(CryptUtils::CRC32(""), 0);
  EXPECT_EQ(static_cast<uint32_t>(CryptUtils::CRC32("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
}

TEST(CryptUtilsBase64, RoundTripsAndRejectsDamage) {
  struct Case {
    std::string_view bytes;
    std::string_view text;
  };
  // The inputs cover each padding length: one byte left over gives two "=", two bytes give one,
  // and three bytes give none.
  const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
  for (const Case& c : cases) {
    EXPECT_EQ(CryptUtils::ToBase64(c.bytes), c.text);
    EXPECT_EQ(CryptUtils::FromBase64(c.text), std::string(c.bytes));
  }
  // Line breaks inside the text are skipped, while the next line's short group, early "=", foreign
  // character and excess padding are each refused.
  EXPECT_EQ(CryptUtils::FromBase64("Zm9v\r\nYmFy"), "foobar");
  for (std::string_view bad : {"Zm9", "Zm=v", "Zm9v!", "Z==="}) EXPECT_EQ(CryptUtils::FromBase64(bad), std::nullopt) << bad;
}

TEST(CryptUtilsCipher, KnownAnswersPinThePremixAndTheCiphers) {
  // Made outside this code: pre-mix with the chosen pairs, then the standard ciphers, then Base64.
  const std::string text = "Mossfold 存档 {\"a\":1}";
  // The text is 23 bytes in UTF-8, so padding brings it to 32 bytes for 16-byte AES blocks and to
  // 24 for the 8-byte blocks of Triple-DES.
  EXPECT_EQ(CryptUtils::Encrypt(text, kAesKey, kAesIv, EncryptType::T),
            "zCylK5+z7zfyxBCUFeCwtSHQkhMF+u7R0HKjeYPJ7AF=");
  EXPECT_EQ(CryptUtils::Encrypt(text, kDesKey, kDesIv, EncryptType::C), "n5vZLiDER6S3syIRaxNUSdYNseQdR72c");
  EXPECT_EQ(CryptUtils::Decrypt("zCylK5+z7zfyxBCUFeCwtSHQkhMF+u7R0HKjeYPJ7AF=", kAesKey, kAesIv, EncryptType::T), text);
}

TEST(CryptUtilsCipher, RawCiphersMatchPublishedVectors) {
  // The first block of the AES-128-CBC example vector; PKCS#7 then adds one whole padding block.
  std::optional<std::string> aes = CryptUtils::AESEncrypt(FromHex("6bc1bee22e409f96e93d7e117393172a"),
                                                          FromHex("2b7e151628aed2a6abf7158809cf4f3c"),
                                                          FromHex("000102030405060708090a0b0c0d0e0f"));
  ASSERT_TRUE(aes);
  ASSERT_EQ(aes->size(), 32u);
  EXPECT_EQ(aes->substr(0, 16), FromHex("7649abac8119b246cee98e9b12e9197d"));
  // A 16-byte Triple-DES key is the two-key form.
  EXPECT_EQ(CryptUtils::ToBase64(*CryptUtils::TripleDESEncrypt("hello", "ABCDEFGHIJKLMNOP", kDesIv)), "hXiwAHDbaeo=");
}

TEST(CryptUtilsCipher, RoundTripsEveryMode) {
  struct Case {
    EncryptType type;
    std::string_view key, iv;
  };
  // The key lengths select two-key and three-key Triple-DES for mode C, and AES-128, AES-192 and
  // AES-256 for mode T.
  const Case cases[] = {{EncryptType::C, kDesKey, kDesIv},
                        {EncryptType::C, kDesKey.substr(0, 16), kDesIv},
                        {EncryptType::T, kAesKey, kAesIv},
                        {EncryptType::T, "0123456789abcdef01234567", kAesIv},
                        {EncryptType::T, "0123456789abcdef0123456789abcdef", kAesIv},
                        {EncryptType::N, "", ""}};
  for (const Case& c : cases) {
    for (std::string_view text : {std::string_view(""), std::string_view("x"), std::string_view("héllo 世界 🙂"),
                                  std::string_view("{\"progress\":\"...\",\"type\":\"json\"}")}) {
      std::optional<std::string> sealed = CryptUtils::Encrypt(text, c.key, c.iv, c.type);
      ASSERT_TRUE(sealed);
      // Mode N returns its input, so it is left out. Even empty text differs once sealed, because
      // padding adds a whole block.
      if (c.type != EncryptType::N) {
        EXPECT_NE(*sealed, text);
      }
      EXPECT_EQ(CryptUtils::Decrypt(*sealed, c.key, c.iv, c.type), std::string(text));
    }
  }
}

TEST(CryptUtilsCipher, UnknownModesGiveEmptyTextAndModeNPassesThrough) {
  // An unknown mode is not reported as a failure: the result holds an empty string instead of
  // being nullopt.
  for (int mode : {0, 4}) {
    EXPECT_EQ(CryptUtils::Encrypt("abc", kAesKey, kAesIv, static_cast<EncryptType>(mode)), "");
    EXPECT_EQ(CryptUtils::Decrypt("abc", kAesKey, kAesIv, static_cast<EncryptType>(mode)), "");
  }
  EXPECT_EQ(CryptUtils::Encrypt("abc", "", "", EncryptType::N), "abc");
}

TEST(CryptUtilsCipher, PremixPairsChangeTheCipherText) {
  CryptPremixSettings other;
  // Only one pre-mix value changes while key, IV and text stay the same, so a different result can
  // come from the pre-mix alone.
  other.modeTEven = 0x01;
  std::optional<std::string> a = CryptUtils::Encrypt("same text", kAesKey, kAesIv, EncryptType::T);
  std::optional<std::string> b = CryptUtils::Encrypt("same text", kAesKey, kAesIv, EncryptType::T, other);
  EXPECT_NE(a, b);
  EXPECT_EQ(CryptUtils::Decrypt(*b, kAesKey, kAesIv, EncryptType::T, other), "same text");
}

TEST(CryptUtilsCipher, FailuresAreReportedWithoutSecrets) {
  // The capture has to exist before the failing calls, since the log lines they write are searched
  // below.
  engine::LogCapture log;
  EXPECT_EQ(CryptUtils::Encrypt("abc", "short-key", kAesIv, EncryptType::T), std::nullopt);
  EXPECT_EQ(CryptUtils::Encrypt("abc", kDesKey, "1234", EncryptType::C), std::nullopt);
  std::string sealed = *CryptUtils::Encrypt("secret text", kAesKey, kAesIv, EncryptType::T);
  EXPECT_EQ(CryptUtils::Decrypt(sealed, "fedcba9876543210", kAesIv, EncryptType::T), std::nullopt);
  EXPECT_EQ(CryptUtils::Decrypt("not base64!", kAesKey, kAesIv, EncryptType::T), std::nullopt);
  std::string damaged = sealed;
  // The 11-byte text is padded to 16 bytes, which makes 24 Base64 characters; dropping one leaves
  // 23, not a multiple of four.
  damaged.pop_back();
  EXPECT_EQ(CryptUtils::Decrypt(damaged, kAesKey, kAesIv, EncryptType::T), std::nullopt);
  EXPECT_GE(log.Count(engine::LogLevel::Error), 2);
  for (const auto& e : log.Entries()) {
    EXPECT_EQ(e.line.find("short-key"), std::string::npos);
    EXPECT_EQ(e.line.find(kAesKey), std::string::npos);
    EXPECT_EQ(e.line.find("secret"), std::string::npos);
  }
}

TEST(CryptUtilsText, InvalidUtf8BecomesReplacementCharacters) {
  // The literal is split because a hex escape takes every hex digit that follows, and "b" is one.
  EXPECT_EQ(CryptUtils::DecodeUtf8("a\xff" "b"), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(CryptUtils::DecodeUtf8("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // overlong form of "/"
  // Each character outside ASCII gives one "?", however many UTF-8 bytes it has.
  EXPECT_EQ(CryptUtils::EncodeText("a世🙂", CryptUtils::TextEncoding::ASCII), "a??");
  // U+1F642 becomes the surrogate pair D83D DE42, written low byte first.
  EXPECT_EQ(CryptUtils::EncodeText("🙂", CryptUtils::TextEncoding::Unicode), "\x3D\xD8\x42\xDE");
}

}  // namespace
