// Prepares the game's code image for shipping (see tools/code_image_packer.h):
//   pack_code_image keygen <key file>                      a new test release key, readable by
//                                                          its owner only; never over an old one
//   pack_code_image public-key <key file>                  prints the key's public half in Base64,
//                                                          as the settings' "codeImagePublicKey"
//   pack_code_image package <image> <key file> <data folder>
//                                                          the packaged image, scrambled, and the
//                                                          public key in the data folder's settings
//   pack_code_image update <image> <key file> <content source folder>
//                                                          the signed image staged as the
//                                                          "[dheassemblies]" content of an update
// The image given is the one that ships: without debug information (the build keeps that in a
// separate file), or it is refused. The release key is a file kept outside the repository;
// nothing of it is printed.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "tools/code_image_packer.h"

namespace {

int Usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s keygen <key file>\n"
               "       %s public-key <key file>\n"
               "       %s package <image> <key file> <data folder>\n"
               "       %s update <image> <key file> <content source folder>\n",
               program, program, program, program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage(argv[0]);
  std::string_view command = argv[1];
  if (command == "keygen" && argc == 3) return CodeImagePacker::GenerateReleaseKey(argv[2]) ? 0 : 1;
  if (command == "public-key" && argc == 3) {
    std::optional<std::string> key = CodeImagePacker::PublicKeyOf(argv[2]);
    if (!key) return 1;
    std::printf("%s\n", key->c_str());
    return 0;
  }
  if (command == "package" && argc == 5) return CodeImagePacker::Package(argv[2], argv[3], argv[4]) ? 0 : 1;
  if (command == "update" && argc == 5) return CodeImagePacker::StageUpdate(argv[2], argv[3], argv[4]) ? 0 : 1;
  return Usage(argv[0]);
}
