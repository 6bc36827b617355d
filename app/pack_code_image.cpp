// Prepares the game's code image for shipping:
//   pack_code_image scramble <image> <key file> <output>   the packaged image, scrambled with the
//                                                          build's 32-character key
//   pack_code_image sign <image> <private key file> <output.dhao>
//                                                          the option data of a downloadable image:
//                                                          its signature with the raw 32-byte
//                                                          Ed25519 release key
// Keys are read from files kept outside the repository; nothing is printed of them.

#include <cstdio>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/file_io.h"
#include "engine/hotload/binary_file_encrypt_helper.h"
#include "engine/hotload/code_image_options.h"

namespace {

int Usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s scramble <image> <key file> <output>\n"
               "       %s sign <image> <private key file> <output.dhao>\n",
               program, program);
  return 2;
}

std::optional<std::string> ReadOrSay(const char* path) {
  std::optional<std::string> bytes = engine::ReadFile(path);
  if (!bytes) std::fprintf(stderr, "cannot read %s\n", path);
  return bytes;
}

// A key file may end with a line break; the key is what comes before it.
std::string TrimLineEnd(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

int Scramble(const char* imagePath, const char* keyPath, const char* outPath) {
  std::optional<std::string> image = ReadOrSay(imagePath);
  std::optional<std::string> key = ReadOrSay(keyPath);
  if (!image || !key) return 1;
  try {
    std::string packed = engine::BinaryFileEncryptHelper::EncryptData(*image, TrimLineEnd(*key));
    return engine::WriteFileAtomic(outPath, packed) ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}

int Sign(const char* imagePath, const char* keyPath, const char* outPath) {
  std::optional<std::string> image = ReadOrSay(imagePath);
  std::optional<std::string> key = ReadOrSay(keyPath);
  if (!image || !key) return 1;
  if (key->size() != 32) {
    std::fprintf(stderr, "the private key file must hold the raw 32-byte Ed25519 key\n");
    return 1;
  }
  const auto* raw = reinterpret_cast<const uint8_t*>(key->data());
  auto signature = engine::CodeImageOptions::Sign(*image, std::span<const uint8_t>(raw, key->size()));
  if (!signature) {
    std::fprintf(stderr, "signing failed\n");
    return 1;
  }
  return engine::WriteFileAtomic(outPath, engine::CodeImageOptions::Encode(*signature)) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return Usage(argv[0]);
  std::string_view command = argv[1];
  if (command == "scramble") return Scramble(argv[2], argv[3], argv[4]);
  if (command == "sign") return Sign(argv[2], argv[3], argv[4]);
  return Usage(argv[0]);
}
