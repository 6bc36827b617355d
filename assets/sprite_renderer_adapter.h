#pragma once
// Shows the holder's sprite on a 2D sprite renderer, keeping its drawn size.

#include "assets/base_adapter.h"
#include "engine/render/sprite_renderer.h"

namespace QVLibraryUnityDynamicTexture::Adapters {

class SpriteRendererAdapter : public BaseAdapter<engine::SpriteRenderer> {
 public:
  using BaseAdapter::BaseAdapter;
  void SetSprite(engine::Sprite* sprite, bool isSetNativeSize) override;
};

}  // namespace QVLibraryUnityDynamicTexture::Adapters
