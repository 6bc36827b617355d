#pragma once
// The loader test image (linked into the asset tests so that its file can be found and read), the
// count of its entry calls, and a release key pair made for the test run.

#include <dlfcn.h>
#include <openssl/evp.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/file_io.h"
#include "engine/hotload/code_image_options.h"

extern "C" int MossfoldGameImageEntry();

namespace OSTREL::Addressable::test {

inline std::string TestImage() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&MossfoldGameImageEntry), &info) == 0 || !info.dli_fname) return {};
  return engine::ReadFile(info.dli_fname).value_or("");
}

inline int EntryCalls() {
  const char* calls = std::getenv("HOTLOAD_TEST_IMAGE_CALLS");
  return calls ? std::atoi(calls) : 0;
}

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
  std::string OptionsFor(const std::string& image) const {
    return engine::CodeImageOptions::Encode(*engine::CodeImageOptions::Sign(image, privateKey));
  }
};

}  // namespace OSTREL::Addressable::test
