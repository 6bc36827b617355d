/*
 * Puts a sprite on the holder's UI image, resizes the image if asked, then has the holder apply
 * its offset.
 */
#include "assets/image_adapter.h"

#include "assets/dynamic_texture_holder.h"
#include "engine/core/log.h"

namespace QVLibraryUnityDynamicTexture::Adapters {

void ImageAdapter::SetSprite(engine::Sprite* sprite, bool isSetNativeSize) {
  IUiImage* image = dataTarget();
  if (!image) return;
  image->SetSprite(sprite);
  // With no sprite on the image its size stays as it was, but the offset step at the end still
  // runs.
  if (image->sprite() && isSetNativeSize) {
    DynamicTexture* asset = dynamicScript->dynamicTextureAsset();
    // The size is looked up by the holder's current sprite name, not taken from the sprite
    // argument, so the two must already match.
    SpriteInfo* entry = asset ? asset->GetSpriteInfo(dynamicScript->spriteName()) : nullptr;
    if (!entry) return;
    if (entry->originWidth == 0 || entry->originHeight == 0)
      engine::Log::Error(dynamicScript->gameObject()->Name() + "  SetSprite Failed: size == 0");
    image->SetRectSize(
        engine::Vector2(static_cast<float>(entry->originWidth), static_cast<float>(entry->originHeight)));
    image->SetAllDirty();
  }
  dynamicScript->ApplyOffsetByMode();
}

}  // namespace QVLibraryUnityDynamicTexture::Adapters
