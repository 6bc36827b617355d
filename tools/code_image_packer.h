#pragma once
// Prepares the game's code image for the install and for an update.
//
//   Package      the packaged image: the image scrambled with the settings' `encryptKey` into
//                "<data>/StreamingAssets/dhedlls/<assembly>.dll", and the release key's public
//                half written into the data folder's settings as "codeImagePublicKey", so that
//                the launcher checks downloaded images against it.
//   StageUpdate  a downloadable image: the image and its signature written into a content source
//                tree as the text assets "Contents/[dheassemblies]/<assembly>.dll.bytes" and
//                "<assembly>.dhao.bytes", which the content build turns into the
//                "[dheassemblies]" bundle of that version.
//
// Both refuse an image that still carries debug information (ship the stripped image; its debug
// information stays beside the build in a separate file), and both read back what they wrote: the
// packaged file must unscramble to the image, the staged update must pass its signature check
// under the release key's public half.
//
// The assembly is the one name of the settings' "differentialHybridAssemblies". The release key is
// the raw 32-byte Ed25519 private key in a file kept outside the repository; GenerateReleaseKey
// makes a test key. Nothing of a private key is ever printed or logged. The same image, settings
// and key always give the same bytes.

#include <filesystem>
#include <optional>
#include <string>

class CodeImagePacker {
 public:
  // Writes a new release key to `keyFile`, readable by its owner only; false (logged) when the
  // file already exists or cannot be written.
  static bool GenerateReleaseKey(const std::filesystem::path& keyFile);
  // The Base64 text of the public half of the release key in `keyFile`; none (logged) when the
  // file does not hold a 32-byte key.
  static std::optional<std::string> PublicKeyOf(const std::filesystem::path& keyFile);

  // False (logged, naming the input at fault) when something could not be read or written; an
  // unusable input leaves the data folder as it was.
  static bool Package(const std::filesystem::path& image, const std::filesystem::path& keyFile,
                      const std::filesystem::path& dataFolder);
  static bool StageUpdate(const std::filesystem::path& image, const std::filesystem::path& keyFile,
                          const std::filesystem::path& contentSource);
};
