/*
 * Gives a sprite renderer its picture when the clipping manager reports it valid and takes it away
 * otherwise. Awake empties the renderer, Start registers with the manager, and Cull then loads or
 * drops the sprite until OnDestroy unregisters.
 */
#include "sandbox/sprite_renderer_clipper.h"

#include "assets/dynamic_texture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/utilities.h"
#include "sandbox/renderer_clipper_manager.h"

namespace Sandbox {

engine::Rect SpriteRendererClipper::GetRendererRect() {
  engine::Vector3 p = transform()->Position();
  // The rectangle is computed from the set size and offset, not read from the renderer, because a
  // renderer without a sprite has no picture to measure.
  return engine::Rect(p.x + rendererOffset.x, p.y + rendererOffset.y, rendererRect.width, rendererRect.height);
}

void SpriteRendererClipper::Cull(const engine::Rect&, bool valid) {
  engine::SpriteRenderer* sr = _sr.Get();
  if (!sr) return;
  if (!valid) {
    sr->SetSprite(nullptr);
    return;
  }
  auto* atlas = Utilities::LoadByRelativePathIfExists<QVLibraryUnityDynamicTexture::DynamicTexture>(spritePath);
  // With no atlas, or one without sprites, the renderer is left as it is, and a later valid call
  // tries the load again.
  if (atlas == nullptr || atlas->spriteInfos.empty()) return;
  sr->SetSprite(atlas->spriteInfos.front().sprite.Get());
}

void SpriteRendererClipper::GetRequiredAssets(std::vector<std::string>& assets) const {
  if (!spritePath.empty()) assets.push_back(spritePath);
}

void SpriteRendererClipper::Awake() {
  // The reference is kept for Cull, which does nothing when the object has no sprite renderer.
  _sr = GetComponent<engine::SpriteRenderer>();
  // In play the renderer shows nothing until the first valid check.
  if (engine::SpriteRenderer* sr = _sr.Get()) sr->SetSprite(nullptr);
}

void SpriteRendererClipper::Start() {
  if (RendererClipperManager* manager = RendererClipperManager::instance()) manager->AddClipper(*this);
}

void SpriteRendererClipper::OnDestroy() {
  if (RendererClipperManager* manager = RendererClipperManager::instance()) manager->RemoveClipper(*this);
}

}  // namespace Sandbox
