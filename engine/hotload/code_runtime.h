#pragma once
// The hot-update code runtime: loads a code image (a shared library) into the process and calls
// its entry point. A downloaded image is opened only after its signature checks against the
// release public key; the packaged image is trusted as part of the install.
//
//   engine::CodeRuntime runtime;
//   runtime.SetPublicKey(keyFromSettings);
//   int rc = runtime.LoadDifferentialAssembly(image, dhao, /*verify=*/true);  // 0 on success
//
// The check of a downloaded image can run on a loading thread apart from the load:
//   CodeRuntime::CheckedImage checked = runtime.CheckDownloaded(image, dhao);  // any thread
//   int rc = runtime.LoadChecked(checked);                                    // main thread

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/hotload/code_image.h"

namespace engine {

// What LoadDifferentialAssembly answers.
enum class CodeImageError : int {
  None = 0,
  EmptyImage = 1,
  PrivateFileFailed = 2,  // the image could not be written to a private file
  OpenFailed = 3,         // the dynamic loader rejected the image
  Refused = 4,            // a verified load without a valid signature under the public key
  EntryPointMissing = 5,
  EntryPointFailed = 6,  // the entry point answered non-zero
};

class CodeRuntime {
 public:
  // The entry point every code image exports: extern "C" int MossfoldGameImageEntry(), 0 on success.
  static constexpr std::string_view kDefaultEntryPoint = "MossfoldGameImageEntry";

  struct Options {
    std::string entryPoint = std::string(kDefaultEntryPoint);
    // Where a private folder is made for the image when no memory file can be had; it must be on
    // a file system that allows mapping code.
    std::filesystem::path tempRoot = std::filesystem::temp_directory_path();
    // False goes straight to the private folder (for systems without memory files).
    bool useMemoryFile = true;
  };

  CodeRuntime();
  explicit CodeRuntime(Options options);

  // The raw 32-byte Ed25519 public key from the settings. False (logged, key unchanged) for a
  // key of another length.
  bool SetPublicKey(std::span<const uint8_t> publicKey);

  // Loads one image. With `verify`, `options` must be option data whose signature matches the
  // image under the public key, or the image is refused before anything of it is opened. Without
  // it the image is taken as the trusted packaged one and `options` is not read. Answers 0 or a
  // CodeImageError. Loaded images stay loaded for the life of the process: code they registered
  // must not vanish under its users.
  int LoadDifferentialAssembly(std::string_view image, std::optional<std::string_view> options, bool verify);
  // The same for an image already in a memory file; it is mapped as it is, without a copy.
  int LoadDifferentialAssembly(const CodeImage& image, std::optional<std::string_view> options, bool verify);

  // A downloaded image copied into a sealed memory file, and the outcome of checking that copy's
  // signature: 0, or the error the load answers without opening anything.
  struct CheckedImage {
    CodeImage image;
    int result = 0;
  };
  // Copies and checks a downloaded image; thread-safe (the public key must not change meanwhile).
  CheckedImage CheckDownloaded(std::string_view image, std::optional<std::string_view> options) const;
  // Opens a checked image and calls its entry point; a refused one answers its refusal.
  int LoadChecked(const CheckedImage& checked);

  // How many images this runtime has loaded and started.
  int LoadedCount() const { return loadedCount_; }

 private:
  bool SignatureMatches(std::string_view image, std::optional<std::string_view> options) const;
  // Opens the image and calls its entry point; `verified` only words the log line.
  int Start(const CodeImage& image, bool verified);
  // Opens the image from its memory file, or from a private file when it has none; sets `handle`
  // on success, else logs. `memoryFd` is the descriptor that stays open under the image, or -1.
  CodeImageError OpenImage(const CodeImage& image, void*& handle, int& memoryFd) const;
  CodeImageError OpenFromMemoryFile(const CodeImage& image, void*& handle, int& memoryFd) const;
  CodeImageError OpenFromPrivateFolder(std::string_view image, void*& handle) const;

  Options options_;
  std::vector<uint8_t> publicKey_;
  int loadedCount_ = 0;
};

}  // namespace engine
