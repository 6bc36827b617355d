// The sprite list of a picture (its "<path>.meta" document), as a content bundle holds it beside
// the picture: every listed sprite is cut from a small picture.
#include <string>
#include <vector>

#include "assets/asset_bundle_assets.h"
#include "engine/render/png_codec.h"
#include "engine/render/sprite.h"
#include "engine/testing/test_host.h"
#include "fuzz/fuzz_bundle.h"
#include "fuzz/fuzz_target.h"

MOSSFOLD_FUZZ_TARGET(sprite_list) {
  static const std::string picture = [] {
    std::vector<engine::Color32> pixels(16 * 8, engine::Color32{200, 40, 40, 255});
    return engine::PngCodec::Encode(pixels, 16, 8, true);
  }();
  engine::testing::TestHost host("fuzz_sprite_list");
  using OSTREL::Addressable::AssetBundleAssets;
  auto bundle = fuzz::BundleOf({{"assets/ui/sheet.png", picture}, {"assets/ui/sheet.png.meta", std::string(input)}});
  if (!bundle) return;
  for (engine::Sprite* sprite : AssetBundleAssets::LoadAssetWithSubAssets<engine::Sprite>(bundle, "assets/ui/sheet.png"))
    (void)sprite->rect();
  AssetBundleAssets::Unload(*bundle, true);
}
