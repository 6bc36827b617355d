/*
 * Stateless helpers for the stable's toys: loading and showing a picture, measuring its offset,
 * reporting an interaction, recognising a horse and freeing an object from its holder. A caller
 * loads a picture first and passes the result on; Offset and ShowOnFirstChild both accept the null
 * that a missing picture gives.
 */
#include "scenes/p106_horse/stable_kit.h"

#include "assets/dynamic_texture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "foundation/utilities.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "state/sandbox_analytics.h"

const StableKit::DynamicTexture* StableKit::Load(const std::string& path) {
  return Utilities::LoadByRelativePathIfExists<DynamicTexture>(path);
}

// An offset of (50, -20) pixels becomes (0.5, -0.2) units.
engine::Vector2 StableKit::Offset(const DynamicTexture* picture) {
  if (picture == nullptr) return engine::Vector2::Zero();
  const engine::Vector2 pixels = picture->GetCenterOffset(false);
  return {pixels.x / 100.0f, pixels.y / 100.0f};
}

// Every check comes before SetSprite, so a false result leaves the old sprite showing. For a 200
// by 100 texture the rectangle covers all of it and the pivot falls at pixel (100, 50).
bool StableKit::ShowOnFirstChild(Sandbox::SandboxObject* obj, const DynamicTexture* picture) {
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

void StableKit::Track(engine::arch::IController& controller, const std::string& eventName, int code,
                           const std::vector<const Sandbox::SandboxObject*>& objects) {
  std::vector<std::string> values{Sandbox::SandboxAnalytics::CurrentPage(controller.GetArchitecture()),
                                  std::to_string(code)};
  // A null object adds an empty string instead of being skipped, so later paths keep their
  // positions.
  for (const Sandbox::SandboxObject* obj : objects) values.push_back(obj ? obj->path() : std::string());
  Sandbox::SandboxAnalytics::Track(eventName, values);
}

bool StableKit::IsHorse(const Sandbox::SandboxObject* obj) {
  return obj && obj->variety() == "Animal" && obj->subvariety() == "Horse";
}

// The holder is read before the removal, because the object's own link to it may not outlast
// RemoveObject. The hold hooks run after it, when the object has already left the hand. The name
// test is case-sensitive: "LeftHand" matches, "lefthand" does not.
bool StableKit::TakeFromHolder(Sandbox::SandboxObject* obj) {
  Sandbox::SandboxSlot* holder = obj ? obj->belongSlot() : nullptr;
  if (holder == nullptr) return false;
  holder->RemoveObject(obj, nullptr);
  Sandbox::SandboxObject* doll = holder->sandboxObject();
  if (doll && doll->variety() == "Adult" && holder->gameObject()->Name().find("Hand") != std::string::npos) {
    for (Sandbox::ICustomActionHold* hold : doll->gameObject()->GetComponents<Sandbox::ICustomActionHold>())
      hold->EndCustomActionHold(holder, obj, nullptr);
  }
  return true;
}
