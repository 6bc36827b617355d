#pragma once
// The UI components the atlas adapters drive, as the interfaces the engine's UI image, raw image
// and rectangle transform implement: the adapters look them up on the holder's object.

#include "engine/math/vector2.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace QVLibraryUnityDynamicTexture::Adapters {

// A UI image showing a sprite.
class IUiImage {
 public:
  virtual ~IUiImage() = default;
  virtual engine::Sprite* sprite() const = 0;
  virtual void SetSprite(engine::Sprite* sprite) = 0;
  // The size of the image's rectangle.
  virtual void SetRectSize(const engine::Vector2& size) = 0;
  // Marks layout, vertices and material for a full redraw.
  virtual void SetAllDirty() = 0;
};

// A UI raw image showing a whole texture.
class IUiRawImage {
 public:
  virtual ~IUiRawImage() = default;
  virtual engine::Texture* texture() const = 0;
  virtual void SetTexture(engine::Texture* texture) = 0;
  virtual void SetAnchors(const engine::Vector2& anchorMin, const engine::Vector2& anchorMax) = 0;
  virtual void SetRectSize(const engine::Vector2& size) = 0;
  // Sizes the rectangle to the texture's pixels.
  virtual void SetNativeSize() = 0;
};

// Marks an object placed by a UI rectangle transform, whose positions are in pixels.
class IUiRectTransform {
 public:
  virtual ~IUiRectTransform() = default;
};

}  // namespace QVLibraryUnityDynamicTexture::Adapters
