/*
 * Paints a doll's skin with the colour held in the spoon, then empties it. The dose has no field
 * of its own: the active state of the liquid renderer's object tells whether there is one, and the
 * renderer's colour tells which. Entering contact with a head slot applies the dose, while
 * starting contact there drops the spoon, full or empty.
 */
#include "scenes/p007_magic/custum_action_spoon.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/behaviours/objects/doll_deployers.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p007_magic/magic_skin.h"
#include "scenes/shared/toy_kit.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

bool CustumActionSpoon::HasDose() const {
  const engine::SpriteRenderer* dose = liquidSR.Get();
  return dose != nullptr && dose->gameObject()->ActiveSelf();
}

void CustumActionSpoon::ShowDose(bool shown) {
  if (engine::SpriteRenderer* dose = liquidSR.Get()) dose->gameObject()->SetActive(shown);
}

void CustumActionSpoon::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject*, Sandbox::SandboxBehaviour*) {
  if (receiver == nullptr || receiver->gameObject()->Name() != MagicSkin::kHeadSlot || !HasDose()) return;
  ToyKit::TrackInteract(*this, GetComponent<SandboxObject>(), receiver->sandboxObject()->path());
  // HasDose above has already ruled out a null liquidSR, so this dereference depends on that check
  // coming first.
  const engine::Color dose = liquidSR->color();
  std::optional<MagicSkin::Skin> skin = MagicSkin::Skin{dose, MagicSkin::kTubeSaturation};
  // A white dose is the clean water of a revert tube: the outfit's own skin comes back.
  if (MagicSkin::SameColor(dose, engine::Color::White())) skin = MagicSkin::OutfitSkinOf(MagicSkin::DollOf(receiver));
  // A white dose on a doll without an outfit skin leaves skin empty: nothing is painted, yet the
  // dose is still used up below.
  if (skin) MagicSkin::PaintSkin(receiver, *skin, soundsTF.Get());
  ShowDose(false);
}

void CustumActionSpoon::StartCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                 Sandbox::SandboxBehaviour* behaviour) {
  if (receiver == nullptr || receiver->gameObject()->Name() != MagicSkin::kHeadSlot) return;
  ToyKit::DropWhereItIs(giver, behaviour);
}

void CustumActionSpoon::GetRequiredAssets(std::vector<std::string>& assets) { assets.emplace_back(MagicSkin::kChangeSkinEffect); }
