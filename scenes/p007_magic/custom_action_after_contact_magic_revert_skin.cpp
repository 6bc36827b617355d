/*
 * Tilts the wand while it touches a head slot and repaints the doll in its outfit's skin colour.
 * The enter hook tilts first and only then looks up the doll's body and outfit through MagicSkin,
 * so a doll that lacks either, or already matches, still gets the tilt but no paint. The end hook
 * applies the same slot test and turns the wand back through the shared wandTween.
 */
#include "scenes/p007_magic/custom_action_after_contact_magic_revert_skin.h"

#include "config/config_text.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/transform_utility.h"
#include "sandbox/behaviours/objects/doll_deployers.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p007_magic/magic_skin.h"
#include "scenes/shared/toy_kit.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

void CustomActionAfterContactMagicRevertSkin::Start() {
  // Not among the visited fields, so it is found by name here, before PaintSkin needs it.
  soundsTF = TransformUtility::GetChildByName(transform(), "Sounds");
}

void CustomActionAfterContactMagicRevertSkin::DoWandTween(SandboxObject* giver, bool isDumping) {
  if (giver == nullptr) return;
  // The turn under way is killed first, or a quick touch and release would leave two tweens
  // rotating the wand against each other.
  wandTween.Kill();
  wandTween = Sandbox::SandboxObjectTween::DoLocalRotate(giver, isDumping ? kWandAngle : 0.0f, wandTweenDur);
}

void CustomActionAfterContactMagicRevertSkin::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                                       Sandbox::SandboxBehaviour*) {
  if (receiver == nullptr || receiver->gameObject()->Name() != MagicSkin::kHeadSlot) return;
  DoWandTween(giver, true);
  const Sandbox::IDeployersGenerator* doll = MagicSkin::DollOf(receiver);
  const Sandbox::IAnimatorDeployer* body = doll ? doll->AnimatorDeployer() : nullptr;
  std::optional<MagicSkin::Skin> skin = MagicSkin::OutfitSkinOf(doll);
  if (body == nullptr || !skin) return;
  // The outfit's colour as the dolls keep it, to three decimals.
  const ConfigColor kept = ConfigText::ThousandthsOf({skin->color.r, skin->color.g, skin->color.b, skin->color.a});
  skin->color = engine::Color(kept.r, kept.g, kept.b, kept.a);
  // Compared after the rounding: a doll that keeps 0.333 might not match an outfit's 0.3333 and
  // would be painted again at each touch.
  if (MagicSkin::SameColor(body->skinColor(), skin->color)) return;
  // Reported only when a repaint follows.
  ToyKit::TrackInteract(*this, giver, receiver->sandboxObject()->path());
  MagicSkin::PaintSkin(receiver, *skin, soundsTF.Get());
}

void CustomActionAfterContactMagicRevertSkin::EndCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                                     Sandbox::SandboxBehaviour*) {
  if (receiver == nullptr || receiver->gameObject()->Name() != MagicSkin::kHeadSlot) return;
  DoWandTween(giver, false);
}

void CustomActionAfterContactMagicRevertSkin::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.emplace_back(MagicSkin::kChangeSkinEffect);
}
