// A skeleton's data document (its animations and their lengths), as a content bundle holds it.
#include <string>

#include "assets/asset_bundle_assets.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/testing/test_host.h"
#include "fuzz/fuzz_bundle.h"
#include "fuzz/fuzz_target.h"

MOSSFOLD_FUZZ_TARGET(skeleton_document) {
  engine::testing::TestHost host("fuzz_skeleton_document");
  using OSTREL::Addressable::AssetBundleAssets;
  // The input becomes the bundle's single asset; the load below has to ask for this same path to
  // reach it.
  auto bundle = fuzz::BundleOf({{"assets/spine/fuzz_skeletondata.asset", std::string(input)}});
  if (!bundle) return;
  auto* data = AssetBundleAssets::LoadAsset<engine::SkeletonDataAsset>(bundle, "assets/spine/fuzz_skeletondata.asset");
  if (data == nullptr) return;
  // Looks up each name the document itself gave, so empty or repeated names from the input reach
  // FindAnimation too.
  for (const engine::SkeletonDataAsset::Animation& animation : data->animations) (void)data->FindAnimation(animation.name);
  AssetBundleAssets::Unload(*bundle, true);
}
