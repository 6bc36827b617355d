#pragma once
// Test support for code images, shared by the tests of every folder that loads them: a fresh
// Ed25519 release key pair made for the run (nothing of it is kept), and the count of entry calls
// the test image reports.

#include <openssl/evp.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/hotload/code_image_options.h"

namespace engine::hotload_test {

struct ReleaseKey {
  std::vector<uint8_t> privateKey = std::vector<uint8_t>(32);
  std::vector<uint8_t> publicKey = std::vector<uint8_t>(32);

  ReleaseKey() {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                            &EVP_PKEY_free);
    size_t privLen = privateKey.size(), pubLen = publicKey.size();
    if (!key || EVP_PKEY_get_raw_private_key(key.get(), privateKey.data(), &privLen) != 1 ||
        EVP_PKEY_get_raw_public_key(key.get(), publicKey.data(), &pubLen) != 1)
      throw std::runtime_error("test key generation failed");
  }

  // The option data that signs `image` with this key.
  std::string OptionsFor(const std::string& image) const {
    auto signature = CodeImageOptions::Sign(image, privateKey);
    if (!signature) throw std::runtime_error("test signing failed");
    return CodeImageOptions::Encode(*signature);
  }
};

// How often the test image's entry point has run in this process.
inline int EntryCalls() {
  const char* calls = std::getenv("HOTLOAD_TEST_IMAGE_CALLS");
  return calls ? std::atoi(calls) : 0;
}

}  // namespace engine::hotload_test
