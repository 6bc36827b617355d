#pragma once
// Immediate drawing state: the projection that maps drawing coordinates to the pixels of the
// active render texture (with a stack to save and restore it), and clearing the active target.

#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {

class RenderTexture;

class GL {
 public:
  // Saves and restores the projection.
  static void PushMatrix();
  static void PopMatrix();
  // Drawing coordinates are the target's pixels, origin at the lower left.
  static void LoadPixelMatrix();
  // x runs from `left` to `right` and y from `bottom` to `top` across the target; a `bottom`
  // above `top` puts the origin at the upper left.
  static void LoadPixelMatrix(float left, float right, float bottom, float top);
  // Coordinates 0..1 across the target.
  static void LoadOrtho();

  // Fills the active render texture with `backgroundColor` when `clearColor`; there is no depth
  // buffer to clear. Logged and ignored while the screen is the target.
  static void Clear(bool clearDepth, bool clearColor, const Color& backgroundColor, float depth = 1.0f);

  // The target pixel position of a point in drawing coordinates, for `target`'s size.
  static Vector2 ToTargetPixels(Vector2 point, const RenderTexture& target);
  // The inverse: drawing coordinates of a target pixel position.
  static Vector2 FromTargetPixels(Vector2 pixel, const RenderTexture& target);
  // Back to the default projection with an empty stack (a fresh start).
  static void Reset();

 private:
  struct Projection {
    float left, right, bottom, top;
  };
  // None means the target's own pixels.
  static std::optional<Projection>& Current();
  static std::vector<std::optional<Projection>>& Stack();
};

}  // namespace engine
