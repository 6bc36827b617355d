/*
 * Cuts a full-rect sprite out of the given texture on demand and keeps it in the entry, which
 * serves as the cache for later calls.
 */
#include "assets/sprite_info.h"

#include <algorithm>

namespace QVLibraryUnityDynamicTexture {

engine::Sprite* SpriteInfo::CreateSprite(engine::Texture2D* tex, bool forceReload) {
  if (!tex) return nullptr;
  engine::Sprite* stored = sprite.Get();
  if (stored && stored->texture() && !forceReload && !isDirty) return stored;

  isDirty = false;
  engine::Rect r = rect;
  // A zero width or height takes the texture's full size but keeps x and y: x = 10 on a texture
  // 100 wide gives 10 to 110, cut to 100 below, so 90 pixels.
  if (r.width == 0 || r.height == 0) {
    r.width = static_cast<float>(tex->Width());
    r.height = static_cast<float>(tex->Height());
  }
  float left = std::max(r.x, 0.0f);
  float bottom = std::max(r.y, 0.0f);
  float right = std::min(r.x + r.width, static_cast<float>(tex->Width()));
  float top = std::min(r.y + r.height, static_cast<float>(tex->Height()));
  if (pixelsPerUnit == 0) pixelsPerUnit = 100;

  engine::Sprite* made =
      engine::Sprite::Create(tex, engine::Rect::MinMaxRect(left, bottom, right, top), pivot,
                             static_cast<float>(pixelsPerUnit), 1, engine::SpriteMeshType::FullRect, border);
  if (made) made->SetName(name.empty() ? tex->Name() : name);
  sprite = made;
  return made;
}

}  // namespace QVLibraryUnityDynamicTexture
