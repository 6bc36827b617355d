// The content manifest "groups.manifest", as read from the device, the package or a download.
#include "assets/main_manifest.h"
#include "fuzz/fuzz_target.h"

MOSSFOLD_FUZZ_TARGET(manifest) {
  std::unique_ptr<OSTREL::Addressable::MainManifest> manifest = OSTREL::Addressable::MainManifest::FromBytes(std::string(input));
  if (!manifest) return;
  // The lookups walk what the parse built.
  manifest->ContainsSceneName(0, "Farm");
  manifest->ContainsAssetPath(0, "assets/a.png");
  OSTREL::Addressable::MainManifest::VariantValue value;
  manifest->TryGetValueByAssetPathAndVariant("assets/game/a", 0x21, value);
  (void)manifest->ToBytes();
}
