/*
 * Turns the opaque pixels of a sprite into collider paths. Paths reduces each pixel column to its
 * lowest and highest opaque row, then walks each unbroken run of non-clear columns once around. It
 * falls back to the sprite's rectangle, so its result is never an empty list, and Shape copies
 * that result into a collider.
 */
#include "engine/physics2d/sprite_outline.h"

#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"

namespace engine {

std::vector<std::vector<Vector2>> SpriteOutline::Paths(const Sprite& sprite) {
  const Rect& rect = sprite.rect();
  const Vector2 pivot = sprite.Pivot();
  // Guards the division in `local` against a zero or negative scale.
  const float ppu = sprite.PixelsPerUnit() > 0.0f ? sprite.PixelsPerUnit() : 100.0f;
  auto local = [&](float x, float y) { return Vector2((x - pivot.x) / ppu, (y - pivot.y) / ppu); };
  const std::vector<Vector2> box = {local(0, 0), local(rect.width, 0), local(rect.width, rect.height),
                                    local(0, rect.height)};
  Texture2D* texture = sprite.texture();
  const int w = static_cast<int>(rect.width);
  const int h = static_cast<int>(rect.height);
  // The casts cut fractions off, so a rectangle 0.5 pixels wide has w 0 and ends here.
  if (texture == nullptr || !texture->IsReadable() || w <= 0 || h <= 0) return {box};

  const std::vector<Color> pixels = texture->GetPixels(static_cast<int>(rect.x), static_cast<int>(rect.y), w, h);
  // The loop below indexes up to w * h - 1, so a shorter pixel list must not reach it.
  if (pixels.size() < static_cast<size_t>(w) * static_cast<size_t>(h)) return {box};
  // Per column the lowest and highest opaque row, -1 for a clear column.
  std::vector<int> low(static_cast<size_t>(w), -1), high(static_cast<size_t>(w), -1);
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      if (pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)].a <= 0.5f) continue;
      // Rows are visited upwards: the first opaque one stays in `low`, the last one ends in
      // `high`. Opaque rows 1 and 5 alone give 1 and 5, and the gap between them counts as filled.
      if (low[static_cast<size_t>(x)] < 0) low[static_cast<size_t>(x)] = y;
      high[static_cast<size_t>(x)] = y;
    }
  }
  std::vector<std::vector<Vector2>> paths;
  for (int start = 0; start < w;) {
    if (low[static_cast<size_t>(start)] < 0) {
      ++start;
      continue;
    }
    int end = start;
    while (end < w && low[static_cast<size_t>(end)] >= 0) ++end;
    std::vector<Vector2> path;
    // Bottom edge left to right, then the top edge right to left: counter-clockwise.
    for (int x = start; x < end; ++x) {
      const float y = static_cast<float>(low[static_cast<size_t>(x)]);
      // A corner is added only where the height changes. Both sides come from the same `local`
      // arithmetic, so equal rows compare exactly equal.
      if (path.empty() || path.back().y != local(0, y).y) path.push_back(local(static_cast<float>(x), y));
      path.push_back(local(static_cast<float>(x + 1), y));
    }
    for (int x = end - 1; x >= start; --x) {
      // A pixel's top edge lies one above its row. With pivot 0 and one pixel per unit, lows {0,
      // 0} and highs {0, 1} give (0,0), (1,0), (2,0), (2,2), (1,2), (1,1), (0,1).
      const float y = static_cast<float>(high[static_cast<size_t>(x)] + 1);
      if (path.back().y != local(0, y).y) path.push_back(local(static_cast<float>(x + 1), y));
      path.push_back(local(static_cast<float>(x), y));
    }
    paths.push_back(std::move(path));
    start = end;
  }
  if (paths.empty()) return {box};
  return paths;
}

void SpriteOutline::Shape(PolygonCollider2D& collider, const Sprite& sprite) {
  const std::vector<std::vector<Vector2>> paths = Paths(sprite);
  // The count comes first because SetPath accepts only existing indexes; it also drops paths left
  // from an earlier, longer outline.
  collider.SetPathCount(static_cast<int>(paths.size()));
  for (size_t i = 0; i < paths.size(); ++i) collider.SetPath(static_cast<int>(i), paths[i]);
}

}  // namespace engine
