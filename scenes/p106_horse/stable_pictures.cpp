/*
 * Loads tack pictures, measures their offset, puts them on an object and reports interactions,
 * keeping no state between calls. The four functions have the same bodies as their namesakes in
 * StableKit, so a rule changed here reaches users of that class only if it is changed there as
 * well.
 */
#include "scenes/p106_horse/stable_pictures.h"

#include "assets/dynamic_texture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "state/sandbox_analytics.h"

const StablePictures::DynamicTexture* StablePictures::Load(const std::string& path) {
  return Utilities::LoadByRelativePathIfExists<DynamicTexture>(path);
}

// A centre 25 pixels right and 10 up gives (0.25, 0.1).
engine::Vector2 StablePictures::Offset(const DynamicTexture* picture) {
  if (picture == nullptr) return engine::Vector2::Zero();
  const engine::Vector2 pixels = picture->GetCenterOffset(false);
  return {pixels.x / 100.0f, pixels.y / 100.0f};
}

// The child count is tested before GetChild(0), so a slot without children gives false. Nothing on
// the object changes until the sprite has been made.
bool StablePictures::ShowOnFirstChild(Sandbox::SandboxObject* obj, const DynamicTexture* picture) {
  Sandbox::SandboxSlot* main = obj ? obj->mainSlot() : nullptr;
  if (main == nullptr || main->transform()->ChildCount() == 0 || picture == nullptr) return false;
  auto* renderer = main->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
  engine::Texture2D* texture = picture->texture.Get();
  if (renderer == nullptr || texture == nullptr) return false;
  const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  engine::Sprite* sprite = engine::Sprite::Create(texture, whole, {0.5f, 0.5f});
  if (sprite == nullptr) return false;
  renderer->SetSprite(sprite);
  return true;
}

void StablePictures::Track(engine::arch::IController& controller, const std::string& eventName, int code,
                           const std::vector<const Sandbox::SandboxObject*>& objects) {
  // The page and the code come first, then one entry per object in the caller's order, with an
  // empty string for null.
  std::vector<std::string> values{Sandbox::SandboxAnalytics::CurrentPage(controller.GetArchitecture()),
                                  std::to_string(code)};
  for (const Sandbox::SandboxObject* obj : objects) values.push_back(obj ? obj->path() : std::string());
  Sandbox::SandboxAnalytics::Track(eventName, values);
}
