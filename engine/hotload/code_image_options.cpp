#include "engine/hotload/code_image_options.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "CodeImage";
constexpr std::string_view kMagic = "DHAO";
constexpr uint8_t kFormatVersion = 1;
constexpr uint8_t kSchemeEd25519 = 1;
constexpr size_t kHeaderSize = 6;

struct PkeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

std::string CodeImageOptions::Encode(const Signature& signature) {
  std::string out(kMagic);
  out.push_back(static_cast<char>(kFormatVersion));
  out.push_back(static_cast<char>(kSchemeEd25519));
  out.append(reinterpret_cast<const char*>(signature.data()), signature.size());
  return out;
}

std::optional<CodeImageOptions::Signature> CodeImageOptions::Parse(std::string_view options) {
  ENGINE_FAIL_COND_V_MSG(options.size() != kHeaderSize + kSignatureSize || options.substr(0, 4) != kMagic,
                         std::nullopt, Tagged(kTag, "option data is not a signature record"));
  ENGINE_FAIL_COND_V_MSG(static_cast<uint8_t>(options[4]) != kFormatVersion ||
                             static_cast<uint8_t>(options[5]) != kSchemeEd25519,
                         std::nullopt,
                         Tagged(kTag, "option data has an unknown version or signature scheme"));
  Signature signature;
  std::copy_n(Bytes(options) + kHeaderSize, kSignatureSize, signature.begin());
  return signature;
}

std::optional<std::array<uint8_t, CodeImageOptions::kPrivateKeySize>> CodeImageOptions::GeneratePrivateKey() {
  PkeyPtr key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
  std::array<uint8_t, kPrivateKeySize> raw{};
  size_t length = raw.size();
  ENGINE_FAIL_COND_V_MSG(!key || EVP_PKEY_get_raw_private_key(key.get(), raw.data(), &length) != 1 ||
                             length != raw.size(),
                         std::nullopt, Tagged(kTag, "could not make a signing key"));
  return raw;
}

std::optional<std::array<uint8_t, CodeImageOptions::kPublicKeySize>> CodeImageOptions::PublicKeyOf(
    std::span<const uint8_t> privateKey) {
  ENGINE_FAIL_COND_V_MSG(privateKey.size() != kPrivateKeySize, std::nullopt,
                         Tagged(kTag, "a signing key has 32 bytes"));
  PkeyPtr key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, privateKey.data(), privateKey.size()));
  std::array<uint8_t, kPublicKeySize> raw{};
  size_t length = raw.size();
  ENGINE_FAIL_COND_V_MSG(!key || EVP_PKEY_get_raw_public_key(key.get(), raw.data(), &length) != 1 ||
                             length != raw.size(),
                         std::nullopt, Tagged(kTag, "the signing key is unusable"));
  return raw;
}

std::optional<CodeImageOptions::Signature> CodeImageOptions::Sign(std::string_view image,
                                                                  std::span<const uint8_t> privateKey) {
  ENGINE_FAIL_COND_V_MSG(privateKey.size() != kPrivateKeySize, std::nullopt,
                         Tagged(kTag, "a signing key has 32 bytes"));
  PkeyPtr key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, privateKey.data(), privateKey.size()));
  MdCtxPtr ctx(EVP_MD_CTX_new());
  ENGINE_FAIL_COND_V_MSG(!key || !ctx, std::nullopt, Tagged(kTag, "the signing key is unusable"));
  Signature signature;
  size_t length = signature.size();
  bool ok = EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
            EVP_DigestSign(ctx.get(), signature.data(), &length, Bytes(image), image.size()) == 1 &&
            length == kSignatureSize;
  ENGINE_FAIL_COND_V_MSG(!ok, std::nullopt, Tagged(kTag, "signing the image failed"));
  return signature;
}

bool CodeImageOptions::Verify(std::string_view image, const Signature& signature,
                              std::span<const uint8_t> publicKey) {
  ENGINE_FAIL_COND_V_MSG(publicKey.size() != kPublicKeySize, false,
                         Tagged(kTag, "the public key does not have 32 bytes"));
  PkeyPtr key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()));
  MdCtxPtr ctx(EVP_MD_CTX_new());
  ENGINE_FAIL_COND_V_MSG(!key || !ctx, false, Tagged(kTag, "the public key is unusable"));
  return EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
         EVP_DigestVerify(ctx.get(), signature.data(), signature.size(), Bytes(image), image.size()) == 1;
}

}  // namespace engine
