#pragma once
// Draws a sprite at its object: tinted by a colour, mirrored on either axis, stretched to a size
// in the sliced and tiled modes, and placed among other 2D renderers by sorting layer and order.

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask_interaction.h"

namespace engine {

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

class SpriteRenderer final : public Renderer {
 public:
  Sprite* sprite() const { return sprite_.Get(); }
  // A new sprite also sets the drawn size to the sprite's size.
  void SetSprite(Sprite* sprite);

  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  SpriteDrawMode DrawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
  SpriteMaskInteraction MaskInteraction() const { return maskInteraction_; }
  void SetMaskInteraction(SpriteMaskInteraction mode) { maskInteraction_ = mode; }

  // The drawn size in local units: the sprite's own in the simple mode, this one otherwise.
  const Vector2& Size() const { return size_; }
  void SetSize(const Vector2& size) { size_ = size; }

  // The sprite's box (or, sliced and tiled, the drawn size around the pivot), mirrored by the
  // flips, in world space; a zero box at the object without a sprite.
  Bounds bounds() const override;

  template <class V>
  void VisitFields(V& v) {
    Renderer::VisitFields(v);
    v("sprite", sprite_);
    v("color", color_);
    v("flipX", flipX_);
    v("flipY", flipY_);
    v("drawMode", drawMode_);
    v("size", size_);
    v("maskInteraction", maskInteraction_);
  }

 private:
  Ref<Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vector2 size_ = Vector2::One();
  SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

}  // namespace engine
