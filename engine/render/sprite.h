#pragma once
// A picture cut from a texture: its rectangle in texture pixels, its pivot, how many pixels make
// one world unit, and its nine-slice border.

#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/render/texture_2d.h"

namespace engine {

enum class SpriteMeshType { FullRect = 0, Tight = 1 };

class Sprite : public Object {
 public:
  // A sprite of the `rect` of `texture` (pixels, origin lower left). `pivot` is normalised in the
  // rectangle ((0.5, 0.5) is its centre); `border` is left, bottom, right, top in pixels. Answers
  // nullptr (logged) for a missing texture, a rectangle that leaves it or has no area, or
  // pixels per unit that are not positive.
  static Sprite* Create(Texture2D* texture, const Rect& rect, const Vector2& pivot,
                        float pixelsPerUnit = 100.0f, uint32_t extrude = 0,
                        SpriteMeshType meshType = SpriteMeshType::Tight,
                        const Vector4& border = Vector4::Zero());

  Sprite(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit, uint32_t extrude,
         SpriteMeshType meshType, const Vector4& border);

  // Lower-case where the name is also a type's.
  Texture2D* texture() const { return texture_.Get(); }
  const Rect& rect() const { return rect_; }
  // The rectangle in the texture (the sprite's whole rectangle: sprites are not packed here).
  const Rect& TextureRect() const { return rect_; }
  // The pivot in pixels from the rectangle's lower-left corner.
  Vector2 Pivot() const { return {normalizedPivot_.x * rect_.width, normalizedPivot_.y * rect_.height}; }
  const Vector2& NormalizedPivot() const { return normalizedPivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  const Vector4& Border() const { return border_; }
  uint32_t Extrude() const { return extrude_; }
  SpriteMeshType MeshType() const { return meshType_; }
  // The sprite's box in its own space (world units, the pivot at the origin, z size 0).
  Bounds bounds() const;
  // Texture coordinates of the rectangle's corners: lower left and upper right.
  Vector4 UV() const;

 private:
  Ref<Texture2D> texture_;
  Rect rect_;
  Vector2 normalizedPivot_;
  float pixelsPerUnit_;
  uint32_t extrude_;
  SpriteMeshType meshType_;
  Vector4 border_;
};

}  // namespace engine
