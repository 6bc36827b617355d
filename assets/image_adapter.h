#pragma once
// Shows the holder's sprite on a UI image, sized to the entry's untrimmed size on request.

#include "assets/base_adapter.h"
#include "assets/dynamic_texture_targets.h"

namespace QVLibraryUnityDynamicTexture::Adapters {

class ImageAdapter : public BaseAdapter<IUiImage> {
 public:
  using BaseAdapter::BaseAdapter;
  void SetSprite(engine::Sprite* sprite, bool isSetNativeSize) override;
};

}  // namespace QVLibraryUnityDynamicTexture::Adapters
