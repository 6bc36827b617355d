/*
 * Computes digests and checksums, converts text and Base64, and enciphers or deciphers strings.
 * The mode functions share one path: the content is pre-mixed, enciphered and turned into Base64,
 * and deciphering undoes these steps in reverse. TripleDes and Aes check key and IV lengths before
 * handing over to RunCipher, which does the work for both ciphers and both directions. Failure
 * travels up as an empty optional, while the only state kept between calls is the last MD5 value
 * behind its mutex.
 */
#include "foundation/crypt_utils.h"

#include <openssl/evp.h>
#include <openssl/md5.h>
#include <zlib.h>

#include <array>
#include <memory>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "foundation/invariant.h"

namespace {

constexpr std::string_view kTag = "CryptUtils";

// Guards lastMd5Value; each access goes through the setter or getter below, which hold it for the
// whole assignment or copy.
std::mutex lastMd5Mutex;
std::string lastMd5Value;

// Writes the high half of each byte first, so 0x0A becomes "0A" and the output is exactly twice as
// long as the input.
std::string Hex(const unsigned char* bytes, size_t n) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 0x0F];
  }
  return out;
}

// XORs the bytes at even positions with one constant and those at odd positions with the other;
// applying it twice gives the bytes back.
void Premix(std::string& bytes, int even, int odd) {
  // Only the low byte of each constant counts. With 0x5A and 0xA7, the bytes 0x41 0x42 become 0x1B
  // 0xE5.
  for (size_t i = 0; i < bytes.size(); i += 2) bytes[i] = static_cast<char>(bytes[i] ^ (even & 0xFF));
  for (size_t i = 1; i < bytes.size(); i += 2) bytes[i] = static_cast<char>(bytes[i] ^ (odd & 0xFF));
}

// OpenSSL gets bare pointers to key and IV and reads as many bytes as the cipher needs, so callers
// must have checked both lengths first.
std::optional<std::string> RunCipher(const EVP_CIPHER* cipher, bool encrypt, std::string_view data,
                                     std::string_view key, std::string_view iv) {
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!ctx) return std::nullopt;
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
  // Padding can add a whole block: 16 bytes under AES become 32, which fits the 33 reserved here.
  std::string out(data.size() + static_cast<size_t>(EVP_CIPHER_block_size(cipher)) + 1, '\0');
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  int written = 0, last = 0;
  if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(data.data()),
                       static_cast<int>(data.size())) != 1)
    return std::nullopt;
  // Enciphering writes the last padded block here; deciphering checks and strips the padding, so
  // data that is not whole blocks or has broken padding ends as none.
  if (EVP_CipherFinal_ex(ctx.get(), o + written, &last) != 1) return std::nullopt;
  // Cuts the buffer to the bytes really produced: enciphering 5 bytes with AES gives written 0 and
  // last 16.
  out.resize(static_cast<size_t>(written + last));
  return out;
}

std::optional<std::string> TripleDes(bool encrypt, std::string_view data, std::string_view key, std::string_view iv) {
  if ((key.size() != 16 && key.size() != 24) || iv.size() != 8) {
    engine::Log::Error(engine::Tagged(kTag, "Triple-DES needs a 16- or 24-byte key and an 8-byte IV"));
    return std::nullopt;
  }
  // A 16-byte key is the two-key form: the first half serves again as the third key.
  std::string fullKey(key);
  if (fullKey.size() == 16) fullKey += key.substr(0, 8);
  return RunCipher(EVP_des_ede3_cbc(), encrypt, data, fullKey, iv);
}

// The key length alone selects the AES variant; any other length leaves cipher null and is refused
// together with a wrong IV length.
std::optional<std::string> Aes(bool encrypt, std::string_view data, std::string_view key, std::string_view iv) {
  const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                             : key.size() == 24 ? EVP_aes_192_cbc()
                             : key.size() == 32 ? EVP_aes_256_cbc()
                                                : nullptr;
  if (!cipher || iv.size() != 16) {
    engine::Log::Error(engine::Tagged(kTag, "AES needs a 16-, 24- or 32-byte key and a 16-byte IV"));
    return std::nullopt;
  }
  return RunCipher(cipher, encrypt, data, key, iv);
}

using CipherFn = std::optional<std::string> (*)(bool, std::string_view, std::string_view, std::string_view);

// Pre-mixing must come before the cipher, as DecryptWith removes it after deciphering. Base64
// comes last so that the result can be stored as text.
std::optional<std::string> EncryptWith(CipherFn cipher, int even, int odd, std::string_view content,
                                       std::string_view pw, std::string_view iv) {
  std::string bytes(content);
  Premix(bytes, even, odd);
  // ASCII encoding yields one byte per character, with "?" for those outside ASCII, so the length
  // check in the cipher counts characters of pw and iv.
  std::optional<std::string> sealed =
      cipher(true, bytes, CryptUtils::EncodeText(pw, CryptUtils::TextEncoding::ASCII),
             CryptUtils::EncodeText(iv, CryptUtils::TextEncoding::ASCII));
  if (!sealed) return std::nullopt;
  return CryptUtils::ToBase64(*sealed);
}

std::optional<std::string> DecryptWith(CipherFn cipher, int even, int odd, std::string_view content,
                                       std::string_view pw, std::string_view iv) {
  std::optional<std::string> sealed = CryptUtils::FromBase64(content);
  if (!sealed) return std::nullopt;
  std::optional<std::string> bytes = cipher(false, *sealed, CryptUtils::EncodeText(pw, CryptUtils::TextEncoding::ASCII),
                                            CryptUtils::EncodeText(iv, CryptUtils::TextEncoding::ASCII));
  if (!bytes) return std::nullopt;
  Premix(*bytes, even, odd);
  // Invalid UTF-8 is replaced here, so arbitrary binary content does not survive a round trip
  // through the modes; the raw ciphers return bytes unchanged.
  return CryptUtils::DecodeUtf8(*bytes);
}

// The 6-bit value of a Base64 symbol, or -1 for anything else. "=" is also -1, so padding in the
// middle of a text is refused.
int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

void CryptUtils::SetLastMd5Value(std::string value) {
  std::lock_guard lock(lastMd5Mutex);
  lastMd5Value = std::move(value);
}

std::string CryptUtils::LastMd5Value() {
  std::lock_guard lock(lastMd5Mutex);
  // The return value is copied while the lock is still held, so a concurrent setter cannot change
  // it halfway.
  return lastMd5Value;
}

std::string CryptUtils::Md5(std::string_view bytes) {
  unsigned char digest[MD5_DIGEST_LENGTH];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
  return Hex(digest, length);
}

std::string CryptUtils::Md5(std::string_view text, TextEncoding encoding) { return Md5(EncodeText(text, encoding)); }

int32_t CryptUtils::CRC32(std::string_view bytes) {
  // IEEE, reflected, through zlib's sliced tables: bundles are checked whole on every load.
  uLong crc = crc32_z(0L, Z_NULL, 0);
  crc = crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  // Narrowing to 32 bits before the signed cast keeps the bit pattern where uLong is wider;
  // 0xFFFFFFFF comes out as -1.
  return static_cast<int32_t>(static_cast<uint32_t>(crc));
}

std::optional<std::string> CryptUtils::Encrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                               EncryptType type, const CryptPremixSettings& premix) {
  switch (type) {
    case EncryptType::C:
      return EncryptC(content, pw, iv, premix);
    case EncryptType::T:
      return EncryptT(content, pw, iv, premix);
    case EncryptType::N:
      return std::string(content);
  }
  // Reached only by a value outside the three enumerators, such as a cast integer. The result is a
  // present but empty string, which callers cannot tell from success by testing the optional.
  return std::string();
}

std::optional<std::string> CryptUtils::Decrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                               EncryptType type, const CryptPremixSettings& premix) {
  switch (type) {
    case EncryptType::C:
      return DecryptC(content, pw, iv, premix);
    case EncryptType::T:
      return DecryptT(content, pw, iv, premix);
    case EncryptType::N:
      return std::string(content);
  }
  return std::string();
}

std::optional<std::string> CryptUtils::EncryptC(std::string_view content, std::string_view pw, std::string_view iv,
                                                const CryptPremixSettings& premix) {
  return EncryptWith(TripleDes, premix.modeCEven, premix.modeCOdd, content, pw, iv);
}

// The premix must equal the one used to encrypt. A different one is not detected, since the
// padding still checks out and only the text comes back altered.
std::optional<std::string> CryptUtils::DecryptC(std::string_view content, std::string_view pw, std::string_view iv,
                                                const CryptPremixSettings& premix) {
  return DecryptWith(TripleDes, premix.modeCEven, premix.modeCOdd, content, pw, iv);
}

std::optional<std::string> CryptUtils::EncryptT(std::string_view content, std::string_view pw, std::string_view iv,
                                                const CryptPremixSettings& premix) {
  return EncryptWith(Aes, premix.modeTEven, premix.modeTOdd, content, pw, iv);
}

std::optional<std::string> CryptUtils::DecryptT(std::string_view content, std::string_view pw, std::string_view iv,
                                                const CryptPremixSettings& premix) {
  return DecryptWith(Aes, premix.modeTEven, premix.modeTOdd, content, pw, iv);
}

// Unlike the modes, this applies no pre-mix, text encoding or Base64: raw bytes go in and come
// out.
std::optional<std::string> CryptUtils::TripleDESEncrypt(std::string_view data, std::string_view key,
                                                        std::string_view iv) {
  return TripleDes(true, data, key, iv);
}

std::optional<std::string> CryptUtils::TripleDESDecrypt(std::string_view data, std::string_view key,
                                                        std::string_view iv) {
  return TripleDes(false, data, key, iv);
}

std::optional<std::string> CryptUtils::AESEncrypt(std::string_view data, std::string_view key, std::string_view iv) {
  return Aes(true, data, key, iv);
}

std::optional<std::string> CryptUtils::AESDecrypt(std::string_view data, std::string_view key, std::string_view iv) {
  return Aes(false, data, key, iv);
}

std::string CryptUtils::ToBase64(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  // Writing the test as i + 2 avoids unsigned wrap-around for inputs shorter than two bytes. Each
  // 24-bit group gives four symbols: "Man" becomes "TWFu".
  for (; i + 2 < bytes.size(); i += 3) {
    uint32_t v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                 static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  size_t rest = bytes.size() - i;
  // One byte left over gives two symbols and "==", two give three symbols and "=": "M" becomes
  // "TQ==" and "Ma" becomes "TWE=".
  if (rest > 0) {
    uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::string> CryptUtils::FromBase64(std::string_view text) {
  std::string symbols;
  symbols.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') symbols += c;
  // The length is checked after blanks are dropped, so line-wrapped text passes. Empty text passes
  // too and decodes to an empty string.
  if (symbols.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  while (padding < 2 && padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=') ++padding;
  std::string out;
  out.reserve(symbols.size() / 4 * 3);
  uint32_t acc = 0;
  int bits = 0;
  for (size_t i = 0; i < symbols.size() - padding; ++i) {
    int v = Base64Value(symbols[i]);
    if (v < 0) return std::nullopt;
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    // A byte is emitted once 8 bits are waiting. For "TQ==" the 12 bits give 0x4D, "M", and the 4
    // left over are dropped; older bits shifted out of acc no longer matter.
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((acc >> bits) & 0xFF);
    }
  }
  return out;
}

std::string CryptUtils::EncodeText(std::string_view utf8, TextEncoding encoding) {
  // Even UTF-8 to UTF-8 is not a plain copy, because invalid sequences are replaced on the way.
  if (encoding == TextEncoding::UTF8) return DecodeUtf8(utf8);
  std::string out;
  out.reserve(utf8.size() * (encoding == TextEncoding::Unicode ? 2 : 1));
  if (encoding == TextEncoding::ASCII) {
    for (size_t i = 0; i < utf8.size();) {
      char32_t cp = engine::utf8::Next(utf8, i);
      out += cp < 0x80 ? static_cast<char>(cp) : '?';
    }
    return out;
  }
  // A character beyond U+FFFF takes two units and so four bytes. The low byte goes first: "A"
  // becomes 0x41 0x00.
  for (char16_t unit : engine::utf8::ToUtf16(utf8)) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>((unit >> 8) & 0xFF);
  }
  return out;
}

std::string CryptUtils::DecodeUtf8(std::string_view bytes) { return engine::utf8::Sanitize(bytes); }
