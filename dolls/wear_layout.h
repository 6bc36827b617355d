#pragma once
// Steps the wearable items' deployers share when they lay their objects out: the number in an
// item's name after its variety, the collider shaped from a sprite, and the thinning of a
// collider's outlines.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/dynamic_texture.h"
#include "engine/math/vector2.h"

namespace engine {
class GameObject;
class PolygonCollider2D;
class Sprite;
class SpriteRenderer;
}  // namespace engine

struct WearLayout {
  // The picture's sprite of that name; none without the picture or the name.
  static engine::Sprite* NamedSprite(QVLibraryUnityDynamicTexture::DynamicTexture* picture, const std::string& name);
  // The name split at the variety text, empty pieces dropped, the first piece parsed; none when
  // no piece remains or it does not parse.
  static std::optional<int> NumberAfter(std::string_view name, std::string_view variety);
  // A polygon collider added to the object and shaped by the outline of the renderer's sprite.
  static engine::PolygonCollider2D* AddShaped(engine::GameObject& object, const engine::SpriteRenderer* renderer);
  // The installed optimizer thins the collider's paths with `tolerance`, keeping the originals in
  // `originalPaths`; without one the paths stay as traced and their copies are still kept.
  static void Simplify(engine::PolygonCollider2D& collider, float tolerance,
                       std::vector<std::vector<engine::Vector2>>& originalPaths);
  // The target takes the source's path count and paths.
  static void CopyPaths(const engine::PolygonCollider2D& source, engine::PolygonCollider2D& target);
};
