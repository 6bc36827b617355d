#pragma once
// The shape of a polygon collider made from a sprite: the outline of the sprite's pixels whose
// alpha is above 0.5, in the sprite's local units (its pivot at the origin, pixels per unit as the
// sprite says). Each run of columns holding such pixels gives one path, walking the top edge of
// every column left to right and the bottom edge back, so the outline follows the picture within a
// pixel wherever each column's pixels are one run. A sprite whose texture cannot be read, or that
// holds no such pixel, gives its rectangle.

#include <vector>

#include "engine/math/vector2.h"

namespace engine {

class PolygonCollider2D;
class Sprite;

struct SpriteOutline {
  static std::vector<std::vector<Vector2>> Paths(const Sprite& sprite);
  // The collider takes the sprite's outline.
  static void Shape(PolygonCollider2D& collider, const Sprite& sprite);
};

}  // namespace engine
