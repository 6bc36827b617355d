#pragma once
// What a sprite-atlas holder hands its pictures to: the component on its object that shows them.

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace QVLibraryUnityDynamicTexture::Adapters {

class IAdapter {
 public:
  virtual ~IAdapter() = default;
  virtual void SetSprite(engine::Sprite* sprite, bool isSetNativeSize) = 0;
  virtual void SetTexture(engine::Texture2D* tex, bool isSetNativeSize) = 0;
};

}  // namespace QVLibraryUnityDynamicTexture::Adapters
