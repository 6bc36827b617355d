#pragma once
// The settings asset of the sprite atlases ("DynamicTextureSetting" in the built-in resources):
// the factory that picks a holder's adapter, and authoring switches.

#include <functional>
#include <memory>

#include "assets/i_adapter.h"
#include "engine/core/ref.h"
#include "engine/core/scriptable_object.h"

namespace QVLibraryUnityDynamicTexture {

class DynamicTextureHolder;

class DynamicTextureSettingAsset : public engine::ScriptableObject {
 public:
  static constexpr const char* kResourceName = "DynamicTextureSetting";

  std::function<std::unique_ptr<Adapters::IAdapter>(DynamicTextureHolder&)> CreateAdapterDelegate;
  bool showSingleSpriteOptionsInHolder = true;
  bool showTextureThumbnailInHolder = true;
  bool showSpriteDetailInHolder = true;

  static engine::Ref<DynamicTextureSettingAsset> _instance;

  // Loaded from the built-in resources on first use (the default factory installed when it has
  // none); none, logged on every call, while the resource is missing.
  static DynamicTextureSettingAsset* Instance();
  // The adapter of the first target kind on the holder's object: UI image, UI raw image, mesh
  // renderer, sprite renderer; none when the object has none of them.
  static std::unique_ptr<Adapters::IAdapter> CreateAdapterDefault(DynamicTextureHolder& holder);

  template <class V>
  void VisitFields(V& v) {
    v("showSingleSpriteOptionsInHolder", showSingleSpriteOptionsInHolder);
    v("showTextureThumbnailInHolder", showTextureThumbnailInHolder);
    v("showSpriteDetailInHolder", showSpriteDetailInHolder);
  }
};

}  // namespace QVLibraryUnityDynamicTexture
