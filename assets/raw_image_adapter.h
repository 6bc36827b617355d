#pragma once
// Shows the holder's whole texture on a UI raw image, sized from the asset or the texture on request.

#include "assets/base_adapter.h"
#include "assets/dynamic_texture_targets.h"

namespace QVLibraryUnityDynamicTexture::Adapters {

class RawImageAdapter : public BaseAdapter<IUiRawImage> {
 public:
  using BaseAdapter::BaseAdapter;
  void SetTexture(engine::Texture2D* tex, bool isSetNativeSize) override;
};

}  // namespace QVLibraryUnityDynamicTexture::Adapters
