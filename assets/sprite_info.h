#pragma once
// One named rectangle of a packed picture: where it sits in the texture, its pivot, border and
// untrimmed size, and the sprite made for it.

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"

namespace QVLibraryUnityDynamicTexture {

class SpriteInfo {
 public:
  std::string name;
  engine::Rect rect;
  engine::Vector4 border = engine::Vector4::Zero();
  engine::Vector2 pivot{0.5f, 0.5f};
  int32_t pixelsPerUnit = 100;
  int32_t originWidth = 0;
  int32_t originHeight = 0;
  float scaleRatio = 1.0f;
  engine::Ref<engine::Sprite> sprite;
  std::string m_SpriteID;
  int32_t alignment = 0;
  bool isDirty = false;
  engine::Ref<engine::Texture2D> texture;

  // The stored sprite while its texture lives, unless a rebuild is forced or the entry changed;
  // otherwise a new sprite of the rectangle (the whole texture for an empty one) cut at the
  // texture's edges. Null without a texture.
  engine::Sprite* CreateSprite(engine::Texture2D* tex, bool forceReload);

  // The plain fields; the sprite and texture come from the asset that holds the entry.
  template <class V>
  void VisitFields(V& v) {
    v("name", name);
    v("rect", rect);
    v("border", border);
    v("pivot", pivot);
    v("pixelsPerUnit", pixelsPerUnit);
    v("originWidth", originWidth);
    v("originHeight", originHeight);
    v("scaleRatio", scaleRatio);
    v("m_SpriteID", m_SpriteID);
    v("alignment", alignment);
  }
};

}  // namespace QVLibraryUnityDynamicTexture
