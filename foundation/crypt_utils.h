#pragma once
// Digests, the CRC-32 checksum, Base64 and the text ciphers selected by a mode letter. Keys and
// IVs always come from the caller (who reads them from its settings); nothing here logs them or
// the texts it handles. Every operation is stateless and may run on any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The byte pairs that the cipher modes mix into the plain bytes before enciphering. They are part
// of the stored and transmitted format: every reader and writer of such texts uses the same values.
struct CryptPremixSettings {
  int modeCEven = 0x5A;
  int modeCOdd = 0xA7;
  int modeTEven = 0x3C;
  int modeTOdd = 0xC9;

  template <class V>
  void VisitFields(V& v) {
    v("modeCEven", modeCEven);
    v("modeCOdd", modeCOdd);
    v("modeTEven", modeTEven);
    v("modeTOdd", modeTOdd);
  }
};

class CryptUtils {
 public:
  enum class EncryptType : int { C = 1, T = 2, N = 3 };
  enum class TextEncoding { UTF8, ASCII, Unicode };  // Unicode: UTF-16, little-endian

  // Components that report when a caller's worker thread has ended (md5_thread.h, lzma_thread.h).
  class MD5Thread;
  class LZMAThread;

  // The digest a caller's hashing thread leaves for MD5Thread to report; "" at start. Guarded, so
  // workers may set it while the main thread reads.
  static void SetLastMd5Value(std::string value);
  static std::string LastMd5Value();

  // MD5 as 32 upper-case hexadecimal digits. A std::string holds UTF-8 text and raw bytes alike,
  // so the one-argument form serves both.
  static std::string Md5(std::string_view bytes);
  static std::string Md5(std::string_view text, TextEncoding encoding);
  // IEEE 802.3 CRC-32 (reflected, polynomial 0xEDB88320); the 32 bits as a signed integer.
  static int32_t CRC32(std::string_view bytes);

  // Mode C: pre-mix, Triple-DES; mode T: pre-mix, AES; both CBC with PKCS#7, key and IV the ASCII
  // bytes of pw and iv, the result as Base64. Mode N returns the content; any other mode "".
  // None (and an error in the log) for a key or IV of a length the cipher does not take.
  static std::optional<std::string> Encrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                            EncryptType type, const CryptPremixSettings& premix = {});
  // The reverse; none for text that is not Base64 or does not decipher with this key and IV.
  static std::optional<std::string> Decrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                            EncryptType type, const CryptPremixSettings& premix = {});
  static std::optional<std::string> EncryptC(std::string_view content, std::string_view pw, std::string_view iv,
                                             const CryptPremixSettings& premix = {});
  static std::optional<std::string> DecryptC(std::string_view content, std::string_view pw, std::string_view iv,
                                             const CryptPremixSettings& premix = {});
  static std::optional<std::string> EncryptT(std::string_view content, std::string_view pw, std::string_view iv,
                                             const CryptPremixSettings& premix = {});
  static std::optional<std::string> DecryptT(std::string_view content, std::string_view pw, std::string_view iv,
                                             const CryptPremixSettings& premix = {});

  // Raw block ciphers in CBC mode with PKCS#7 padding; key and IV are used byte for byte. Triple-DES
  // takes a 16-byte (two-key) or 24-byte key and an 8-byte IV, AES a 16-, 24- or 32-byte key and a
  // 16-byte IV. None, logged, for other lengths or data that does not decipher.
  static std::optional<std::string> TripleDESEncrypt(std::string_view data, std::string_view key, std::string_view iv);
  static std::optional<std::string> TripleDESDecrypt(std::string_view data, std::string_view key, std::string_view iv);
  static std::optional<std::string> AESEncrypt(std::string_view data, std::string_view key, std::string_view iv);
  static std::optional<std::string> AESDecrypt(std::string_view data, std::string_view key, std::string_view iv);

  // Standard Base64 with padding. Decoding skips blanks and line breaks and refuses anything else
  // that is not Base64.
  static std::string ToBase64(std::string_view bytes);
  static std::optional<std::string> FromBase64(std::string_view text);

  // The text in the given encoding. ASCII turns every other character into "?"; invalid UTF-8
  // input counts as U+FFFD.
  static std::string EncodeText(std::string_view utf8, TextEncoding encoding);
  // Bytes read as UTF-8, with every invalid sequence replaced by U+FFFD.
  static std::string DecodeUtf8(std::string_view bytes);
};
