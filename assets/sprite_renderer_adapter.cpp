/*
 * Swaps the renderer's sprite at an unchanged drawn size, then has the holder's script reapply its
 * offset.
 */
#include "assets/sprite_renderer_adapter.h"

#include "assets/dynamic_texture_holder.h"

namespace QVLibraryUnityDynamicTexture::Adapters {

void SpriteRendererAdapter::SetSprite(engine::Sprite* sprite, bool isSetNativeSize) {
  engine::SpriteRenderer* renderer = dataTarget();
  if (!renderer) return;
  // Read before the swap, since assigning a sprite may alter the size.
  engine::Vector2 size = renderer->Size();
  renderer->SetSprite(sprite);
  renderer->SetSize(size);
  if (sprite && isSetNativeSize) renderer->transform()->SetLocalScale(engine::Vector3::One());
  dynamicScript->ApplyOffsetByMode();
}

}  // namespace QVLibraryUnityDynamicTexture::Adapters
