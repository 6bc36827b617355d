#pragma once
// Test support for code images, shared by the tests of every folder that loads them: a fresh
// Ed25519 release key pair made for the run (nothing of it is kept), and the count of entry calls
// the test image reports.

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/hotload/code_image_options.h"

namespace engine::hotload_test {

struct ReleaseKey {
  std::vector<uint8_t> privateKey = std::vector<uint8_t>(32);
  std::vector<uint8_t> publicKey = std::vector<uint8_t>(32);

  ReleaseKey() {
    auto made = CodeImageOptions::GeneratePrivateKey();
    if (!made) throw std::runtime_error("test key generation failed");
    auto pub = CodeImageOptions::PublicKeyOf(*made);
    if (!pub) throw std::runtime_error("test key generation failed");
    privateKey.assign(made->begin(), made->end());
    publicKey.assign(pub->begin(), pub->end());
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
