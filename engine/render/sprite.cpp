/*
 * Checks and builds sprites, then derives their world box and texture coordinates from the stored
 * pixel rectangle. Create is the checked way in: the constructor stores its arguments untested,
 * while bounds divides by pixels per unit and relies on it being non-zero.
 */
#include "engine/render/sprite.h"

#include "engine/core/asset_store.h"
#include "engine/core/log.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "Sprite";
// Rectangles computed in floats may overshoot the texture by a hair.
constexpr float kEdgeTolerance = 1e-3f;

std::string Describe(const Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
         std::to_string(r.height) + ")";
}

}  // namespace

Sprite* Sprite::Create(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit,
                       uint32_t extrude, SpriteMeshType meshType, const Vector4& border) {
  // Must come first, since the rectangle test and its message read the texture's size.
  ENGINE_FAIL_COND_V_MSG(!texture, nullptr, Tagged(kTag, "Could not create sprite without a texture"));
  // Phrased as what must hold, so a NaN in the rectangle fails too. For a texture 64 wide, a right
  // edge at 64.0005 passes and one at 64.01 does not.
  bool inside = rect.width > 0 && rect.height > 0 && rect.x >= -kEdgeTolerance && rect.y >= -kEdgeTolerance &&
                rect.x + rect.width <= texture->Width() + kEdgeTolerance &&
                rect.y + rect.height <= texture->Height() + kEdgeTolerance;
  ENGINE_FAIL_COND_V_MSG(!inside, nullptr,
                         "Could not create sprite " + Describe(rect) + " from a " +
                             std::to_string(texture->Width()) + "x" + std::to_string(texture->Height()) +
                             " texture");
  // The negated comparison also turns away NaN, which `pixelsPerUnit <= 0` would let through.
  ENGINE_FAIL_COND_V_MSG(!(pixelsPerUnit > 0), nullptr,
                         Tagged(kTag, "Could not create sprite: pixels per unit must be positive"));
  Sprite* sprite = AssetStore::Create<Sprite>(texture, rect, pivot, pixelsPerUnit, extrude, meshType, border);
  sprite->SetName(texture->Name());
  return sprite;
}

Sprite::Sprite(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit,
               uint32_t extrude, SpriteMeshType meshType, const Vector4& border)
    : texture_(texture),
      rect_(rect),
      normalizedPivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit),
      extrude_(extrude),
      meshType_(meshType),
      border_(border) {}

Bounds Sprite::bounds() const {
  Vector3 size(rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_, 0.0f);
  // The centre is measured from the pivot. A 100x50 rectangle at 100 pixels per unit has size (1,
  // 0.5); pivot (0, 0) puts the centre at (0.5, 0.25), and pivot (0.5, 0.5) puts it at the origin.
  Vector3 center((0.5f - normalizedPivot_.x) * size.x, (0.5f - normalizedPivot_.y) * size.y, 0.0f);
  return Bounds(center, size);
}

Vector4 Sprite::UV() const {
  Texture2D* t = texture_.Get();
  // Guards the divisions below; zeros stand for no usable texture.
  if (!t || t->Width() == 0 || t->Height() == 0) return Vector4::Zero();
  // Rectangle (32, 0, 32, 64) in a 128x64 texture gives (0.25, 0, 0.5, 1).
  return {rect_.x / t->Width(), rect_.y / t->Height(), (rect_.x + rect_.width) / t->Width(),
          (rect_.y + rect_.height) / t->Height()};
}

}  // namespace engine
