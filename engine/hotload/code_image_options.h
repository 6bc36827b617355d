#pragma once
// The option data (".dhao") that travels with a downloaded code image: an Ed25519 signature of
// the image bytes, made with the release key whose public half the launcher's settings hold.
//
// Layout, 70 bytes: "DHAO", format version 1, scheme 1 (Ed25519), the 64-byte signature.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class CodeImageOptions {
 public:
  static constexpr size_t kSignatureSize = 64;
  static constexpr size_t kPublicKeySize = 32;
  static constexpr size_t kPrivateKeySize = 32;
  using Signature = std::array<uint8_t, kSignatureSize>;

  // The option data carrying `signature`.
  static std::string Encode(const Signature& signature);
  // The signature in option data; none (logged) when the data is not exactly that layout.
  static std::optional<Signature> Parse(std::string_view options);

  // For the release tools: a new raw 32-byte Ed25519 private key; none (logged) when the system
  // has no random source.
  static std::optional<std::array<uint8_t, kPrivateKeySize>> GeneratePrivateKey();
  // The raw 32-byte public key of a raw private key; none (logged) when the key is unusable.
  static std::optional<std::array<uint8_t, kPublicKeySize>> PublicKeyOf(std::span<const uint8_t> privateKey);
  // For the release tools: the signature of `image` under a raw 32-byte Ed25519 private key;
  // none (logged) when the key is unusable.
  static std::optional<Signature> Sign(std::string_view image, std::span<const uint8_t> privateKey);
  // True when `signature` is a signature of `image` under the raw 32-byte public key.
  static bool Verify(std::string_view image, const Signature& signature, std::span<const uint8_t> publicKey);
};

}  // namespace engine
