#include "assets/raw_image_adapter.h"

#include "assets/dynamic_texture_holder.h"

namespace QVLibraryUnityDynamicTexture::Adapters {

// The raw image always shows the holder's asset texture; the texture passed in is the same one.
void RawImageAdapter::SetTexture(engine::Texture2D* tex, bool isSetNativeSize) {
  (void)tex;
  IUiRawImage* raw = dataTarget();
  if (!raw) return;
  raw->SetTexture(dynamicScript->mainTexture());
  if (isSetNativeSize && raw->texture()) {
    if (dynamicScript->useOriginSize) {
      raw->SetAnchors(engine::Vector2(0.5f, 0.5f), engine::Vector2(0.5f, 0.5f));
      if (DynamicTexture* asset = dynamicScript->dynamicTextureAsset()) {
        float unit = 100.0f / asset->pixelsPerUnit;
        raw->SetRectSize(engine::Vector2(unit * asset->width * asset->texSizeScale,
                                         unit * asset->height * asset->texSizeScale));
      }
    } else {
      raw->SetNativeSize();
    }
  }
  dynamicScript->ApplyOffsetByMode();
}

}  // namespace QVLibraryUnityDynamicTexture::Adapters
