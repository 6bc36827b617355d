/*
 * Shared helpers that keep no state: one turns a picture sheet into a sprite, one writes an
 * animator flag, one notifies an adult doll's hold hooks. Each gives up quietly when a step in its
 * chain of lookups yields null.
 */
#include "scenes/p153_gift/gift_kit.h"

#include "assets/dynamic_texture.h"
#include "effects/animator/animator_hash_ids.h"
#include "engine/anim/animator.h"
#include "foundation/utilities.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

engine::Sprite* GiftKit::LoadDynSprite(const std::string& path) {
  auto* atlas = Utilities::LoadByRelativePathIfExists<QVLibraryUnityDynamicTexture::DynamicTexture>(path);
  if (atlas == nullptr) return nullptr;
  const size_t slash = path.rfind('/');
  const size_t from = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a folder and does not cut the name: "a.b/Deco" gives
  // "Deco", and "x/Obj.dyn" gives "Obj".
  const std::string stem = path.substr(from, (dot == std::string::npos || dot < from ? path.size() : dot) - from);
  QVLibraryUnityDynamicTexture::SpriteInfo* info = atlas->GetSpriteInfo(stem);
  if (info == nullptr) info = atlas->RectAt(0);
  return info ? info->CreateSprite(atlas->texture.Get(), false) : nullptr;
}

void GiftKit::SetSitting(Sandbox::SandboxObject* doll, bool sitting) {
  Sandbox::SandboxSlot* main = doll ? doll->mainSlot() : nullptr;
  auto* animator = main ? main->gameObject()->GetComponent<engine::Animator>() : nullptr;
  if (animator != nullptr) animator->SetBool(AnimatorHashIDs::instance()->sittingBool, sitting);
}

void GiftKit::EndAdultHandHold(Sandbox::SandboxSlot* seat, Sandbox::SandboxObject* obj) {
  Sandbox::SandboxObject* owner = seat ? seat->sandboxObject() : nullptr;
  // A hand is recognised by "Hand" anywhere in the seat's name, matched by case, so renaming such
  // a seat in the content ends this notice.
  if (owner == nullptr || seat->gameObject()->Name().find("Hand") == std::string::npos || owner->variety() != "Adult") return;
  for (Sandbox::ICustomActionHold* hold : owner->gameObject()->GetComponents<Sandbox::ICustomActionHold>())
    hold->EndCustomActionHold(seat, obj, nullptr);
}
