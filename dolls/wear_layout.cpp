/*
 * Makes the sprites, item numbers and collider shapes that wearable items are laid out with. The
 * functions keep no state between calls, and the collider ones work on what the caller passes in.
 */
#include "dolls/wear_layout.h"

#include <string>

#include "dolls/polygon_collider_optimizer.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/physics2d/sprite_outline.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/invariant.h"

engine::Sprite* WearLayout::NamedSprite(QVLibraryUnityDynamicTexture::DynamicTexture* picture, const std::string& name) {
  QVLibraryUnityDynamicTexture::SpriteInfo* info = picture ? picture->GetSpriteInfo(name) : nullptr;
  return info ? info->CreateSprite(picture->texture.Get(), false) : nullptr;
}

std::optional<int> WearLayout::NumberAfter(std::string_view name, std::string_view variety) {
  // An empty variety would match at every position with length 0, so start would never advance.
  if (variety.empty()) return std::nullopt;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find(variety, start);
    std::string_view piece = name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // The first non-empty piece decides, number or not. For "Suit117" and "Suit" the piece before
    // the match is empty, start moves to 4, and "117" is parsed.
    if (!piece.empty()) return Invariant::TryParseInt32(piece);
    if (end == std::string_view::npos) break;
    start = end + variety.size();
  }
  return std::nullopt;
}

engine::PolygonCollider2D* WearLayout::AddShaped(engine::GameObject& object, const engine::SpriteRenderer* renderer) {
  auto* collider = object.AddComponent<engine::PolygonCollider2D>();
  if (renderer != nullptr && renderer->sprite() != nullptr) engine::SpriteOutline::Shape(*collider, *renderer->sprite());
  return collider;
}

void WearLayout::Simplify(engine::PolygonCollider2D& collider, float tolerance,
                          std::vector<std::vector<engine::Vector2>>& originalPaths) {
  if (PolygonColliderOptimizer* optimizer = PolygonColliderOptimizer::instance) {
    optimizer->PolyColOptimizer(&collider, tolerance, originalPaths);
    return;
  }
  // Without an optimizer the collider stays unthinned. Paths are appended, so earlier entries
  // remain.
  for (int i = 0; i < collider.pathCount(); ++i) originalPaths.push_back(collider.GetPath(i));
}

void WearLayout::CopyPaths(const engine::PolygonCollider2D& source, engine::PolygonCollider2D& target) {
  // The count goes first: it makes room for the indexes below and drops surplus paths of the
  // target.
  target.SetPathCount(source.pathCount());
  for (int i = 0; i < source.pathCount(); ++i) target.SetPath(i, source.GetPath(i));
}
