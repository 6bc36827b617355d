#pragma once
// Loads the game's code images at start-up: the packaged images, unscrambled with the build's
// key, each replaced by a newer image from the "[dheassemblies]" bundle when that bundle carries
// one with its option data. A downloaded image is opened only after its signature checks against
// the release public key (see engine/hotload/code_runtime.h); a packaged one is trusted, and takes
// the place of a downloaded image that is refused.
//
// Nothing slow runs on the frame thread: the packaged images are read and unscrambled straight
// into their memory files, and downloaded images copied and checked, on loading threads; the frame
// thread only opens the images and calls their entry points.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "assets/addressable_enums.h"
#include "assets/addressable_settings.h"
#include "assets/asset_bundle.h"
#include "engine/core/routine.h"
#include "engine/hotload/code_image.h"
#include "engine/hotload/code_runtime.h"

namespace OSTREL::Addressable {

class HotAssemblyLoader {
 public:
  // Every line of the loader starts with this tag.
  static constexpr const char* kTag = "[HotAssemblyLoader]";
  static constexpr std::string_view kPackedFolder = "/dhedlls/";
  static constexpr std::string_view kOptionsExtension = ".dhao";

  // An unscrambled packaged image, shared so that the list can be copied; null for none.
  using PackagedImage = std::shared_ptr<const engine::CodeImage>;
  // (assembly name, packaged image or none), in the settings' order.
  using AssemblyList = std::vector<std::pair<std::string, PackagedImage>>;
  // The checked downloaded images of the update bundle, by lower-case assembly name.
  using CheckedUpdates = std::map<std::string, engine::CodeRuntime::CheckedImage>;

  // Reports None, DHEPackedDataLoadFailed, DHEToAssemblyFailed, NetProblem or DiskFull. A key that
  // is not 32 characters long raises std::invalid_argument in the first read and ends the routine.
  static engine::Routine LoadDHEDll(std::function<void(EErrorCode)> onFinished,
                                    std::function<void(float)> onProgress, std::string keyStr);
  // Reads a packaged image on a loading thread straight into its memory file, unscrambled with
  // the key schedule `keys`; the image is null (logged) when the file is empty or unreadable. Package
  // folders behind a URL are read through ReadFileBytesFromStreamingAssets instead.
  static engine::Routine ReadPackagedImage(std::string fullPath, std::array<uint8_t, 32> keys,
                                           std::function<void(const std::string&, PackagedImage)> onFinished);
  // Reads a packaged file through the engine's web request; the bytes are none when it failed.
  static engine::Routine ReadFileBytesFromStreamingAssets(
      std::string fullPath, std::function<void(const std::string&, std::optional<std::string>)> onFinished);
  // Hands each assembly to the runtime, the update bundle's image and options in place of the
  // packaged image where the bundle has both (asset names are matched without regard to letter
  // case). A downloaded image the runtime refuses before opening it (a signature that does not
  // match, or no bytes) is logged as an error and the packaged image is loaded in its place.
  // Answers 0 or the first failing load's error code.
  static int LoadDifferentialHybridAssembly(const AssemblyList& list,
                                            const std::shared_ptr<AssetBundle>& updateBundle);
  // The same, with the downloaded images already checked by CheckUpdates.
  static int LoadDifferentialHybridAssembly(const AssemblyList& list,
                                            const std::shared_ptr<AssetBundle>& updateBundle,
                                            const CheckedUpdates& checked);
  // Copies and checks the downloaded images that LoadDifferentialHybridAssembly would hand over
  // with verification; thread-safe while nobody changes the bundle or the runtime's key.
  static CheckedUpdates CheckUpdates(const AssemblyList& list,
                                     const std::shared_ptr<AssetBundle>& updateBundle);

  // The process's code runtime; replaced by tests.
  static engine::CodeRuntime& Runtime();
  static void SetRuntime(std::unique_ptr<engine::CodeRuntime> runtime);
  // The raw 32-byte Ed25519 release key that downloaded images must be signed with.
  static bool SetPublicKey(std::span<const uint8_t> publicKey);
  // Installs the settings' `codeImagePublicKey`; false (logged) when it is empty or not a
  // Base64 text of a 32-byte key, and the runtime then keeps the key it had.
  static bool ApplyPublicKeyFromSettings(const AddressableSettings& settings);
};

}  // namespace OSTREL::Addressable
