// A content bundle: a zip archive of assets whose checksum matches.
#include "assets/asset_bundle.h"
#include "fuzz/fuzz_target.h"

MOSSFOLD_FUZZ_TARGET(bundle) {
  using OSTREL::Addressable::AssetBundle;
  std::unique_ptr<AssetBundle> bundle = AssetBundle::LoadFromMemory(input, AssetBundle::Crc32(input));
  if (!bundle) return;
  for (const std::string& name : bundle->GetAllAssetNames()) (void)bundle->LoadAsset(name);
}
