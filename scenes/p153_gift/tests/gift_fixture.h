#pragma once
// The gift shop's toys on the real drag, place and ground behaviours: the page P153 entered with
// an empty designer file, templates and pictures served from a map, the sounds, particles and
// analytics recorded, and a floor below that catches whatever falls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/dynamic_texture.h"
#include "engine/core/asset_store.h"
#include "engine/core/random.h"
#include "engine/render/texture_2d.h"
#include "scenes/p153_gift/gift_start_up.h"
#include "scenes/shared/tests/page_toy_fixture.h"

namespace gift_test {

using namespace page_toy_test;

class GiftToyTest : public PageToyTest {
 protected:
  GiftToyTest() : PageToyTest(PageNumber::P153) {
    engine::Random::InitState(7);
    GiftStartUp::Run();
  }

  // A one-entry picture sheet of one colour.
  static QVLibraryUnityDynamicTexture::DynamicTexture* Picture(engine::Color32 colour) {
    auto* texture = engine::AssetStore::Create<engine::Texture2D>(8, 8, engine::TextureFormat::RGBA32, false);
    texture->SetPixels32(std::vector<engine::Color32>(64, colour));
    texture->Apply();
    auto* sheet = engine::AssetStore::Create<QVLibraryUnityDynamicTexture::DynamicTexture>();
    sheet->texture = texture;
    sheet->Add("picture", engine::Rect(0, 0, 8, 8), texture);
    return sheet;
  }
  // The sounds played whose names begin with `prefix`.
  Lines Played(const std::string& prefix) const {
    Lines out;
    for (const std::string& s : sounds.played)
      if (s.starts_with(prefix)) out.push_back(s);
    return out;
  }
};

}  // namespace gift_test
