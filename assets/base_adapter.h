#pragma once
// The common part of the atlas adapters: the holder, the material property id of its texture
// name, and the target component of kind T on the holder's object, fetched on first use.

#include <string_view>

#include "assets/i_adapter.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/shader.h"

namespace QVLibraryUnityDynamicTexture {
class DynamicTextureHolder;
// The holder's scene object; null without a holder.
engine::GameObject* HolderGameObject(const DynamicTextureHolder* holder);
}  // namespace QVLibraryUnityDynamicTexture

namespace QVLibraryUnityDynamicTexture::Adapters {

template <class T>
class BaseAdapter : public IAdapter {
 public:
  BaseAdapter(DynamicTextureHolder* holder, std::string_view propertyName)
      : mainTextureId(engine::Shader::PropertyToID(propertyName)), dynamicScript(holder) {}

  void SetSprite(engine::Sprite* sprite, bool isSetNativeSize) override {
    (void)sprite;
    (void)isSetNativeSize;
  }
  void SetTexture(engine::Texture2D* tex, bool isSetNativeSize) override {
    (void)tex;
    (void)isSetNativeSize;
  }

  int mainTextureId;
  // The holder owns the adapter, so it outlives it.
  DynamicTextureHolder* dynamicScript;

  // The target component; none when the object has no component of kind T.
  T* dataTarget() {
    if (!_dataTargetFetched) {
      _dataTargetFetched = true;
      if (engine::GameObject* go = HolderGameObject(dynamicScript)) _dataTarget = go->GetComponent<T>();
    }
    return _dataTarget.Get();
  }

 protected:
  engine::Ref<T> _dataTarget;
  bool _dataTargetFetched = false;
};

}  // namespace QVLibraryUnityDynamicTexture::Adapters
