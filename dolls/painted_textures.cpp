/*
 * Looks up painted suit records and manages the textures made from them. Ownership runs through
 * raw pointers: a texture from ZoomTexture2D belongs to the caller, who can pass it to Hold, which
 * then destroys it when another replaces it.
 */
#include "dolls/painted_textures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/asset_store.h"
#include "engine/render/texture_2d.h"

std::optional<DoodlingDataInfo> PaintedTextures::Record(int suitIndex) {
  const IPaintedSuitSource* source = PaintedSuitSource::instance;
  if (source == nullptr) return std::nullopt;
  return source->GetDoodlingDataInfo(std::to_string(suitIndex));
}

void PaintedTextures::Hold(engine::Ref<engine::Texture2D>& held, engine::Texture2D* texture) {
  engine::Texture2D* old = held.Get();
  // Holding the same picture again must not destroy it; passing null destroys the old one and
  // leaves the holder empty.
  if (old != nullptr && old != texture) engine::Object::DestroyImmediate(old);
  held = texture;
}

engine::Texture2D* PaintedTextures::ZoomTexture2D(const engine::Texture2D* source, float factor) {
  // Written as a negation so that a NaN factor is refused along with zero and negatives.
  if (source == nullptr || !source->IsReadable() || !(factor > 0.0f)) return nullptr;
  const int w = std::max(1, static_cast<int>(std::lround(source->Width() * factor)));
  const int h = std::max(1, static_cast<int>(std::lround(source->Height() * factor)));
  auto* zoomed = engine::AssetStore::Create<engine::Texture2D>(w, h, engine::TextureFormat::RGBA32, false);
  std::vector<engine::Color> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  // Samples at pixel centres: for w = 2 the x coordinates are 0.25 and 0.75.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
          source->GetPixelBilinear((x + 0.5f) / w, (y + 0.5f) / h);
  zoomed->SetPixels(pixels);
  zoomed->SetWrapMode(source->GetWrapMode());
  zoomed->Apply();
  zoomed->SetName(source->Name());
  return zoomed;
}
