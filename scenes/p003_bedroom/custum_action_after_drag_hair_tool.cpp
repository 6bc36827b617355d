/*
 * Drives hair tools through two sets of hooks: dragging starts and ends a tool's own motion, while
 * contact with a doll's hair shows its working look and may start a delayed hair change.
 * EnterCustomActionContact works out a style index from the tool's name, or a negative one for
 * drying, and hands it to the DoHairCut coroutine. The handle haircutCor holds the pending change,
 * and a new one replaces the old. Ending the drag of a styling tool cancels what is still pending.
 * The looks are found by child position, so the order of children in a tool matters.
 */
#include "scenes/p003_bedroom/custum_action_after_drag_hair_tool.h"

#include <array>
#include <string>

#include "dolls/npc_tf_mgr.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "sandbox/behaviours/characters/sandbox_behaviour_wear.h"
#include "sandbox/behaviours/objects/doll_deployers.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

constexpr const char* kBrush = "Brush";
constexpr const char* kBedroomDryer = "HairTool_P003_007";
constexpr const char* kVillageDryer = "HairTool_P102_007";

// This decides which tools play a blowing animation, which is a different set from IsDryingTool:
// the bedroom dryer is only here, the towels are only there.
bool IsDryer(std::string_view name) { return name == kBedroomDryer || name == kVillageDryer; }
bool IsCurlingTool(std::string_view name) { return name == "HairTool_P003_005" || name == "HairTool_P102_005"; }
bool SwapsSprites(std::string_view name) { return name == "HairTool_P102_003" || name == "HairTool_P102_004"; }

// The main slot's first child: the holder of a tool's looks.
engine::Transform* LooksOf(const SandboxObject* tool) {
  SandboxSlot* main = tool ? tool->mainSlot() : nullptr;
  return main && main->transform()->ChildCount() > 0 ? main->transform()->GetChild(0) : nullptr;
}

// Exchanges the sprites of the first two children under "Sprite". A second call restores the first
// state, so the call at drag start has to be matched by one at drag end. A tool lacking either
// renderer is left untouched.
void SwapSprites(const SandboxObject* tool) {
  SandboxSlot* main = tool->mainSlot();
  engine::Transform* sprite = main ? TransformUtility::GetChildByName(main->transform(), "Sprite") : nullptr;
  if (sprite == nullptr || sprite->ChildCount() < 2) return;
  auto* a = sprite->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
  auto* b = sprite->GetChild(1)->gameObject()->GetComponent<engine::SpriteRenderer>();
  if (a == nullptr || b == nullptr) return;
  engine::Sprite* first = a->sprite();
  a->SetSprite(b->sprite());
  b->SetSprite(first);
}

void Show(engine::Transform* t, bool shown) {
  if (t != nullptr) t->gameObject()->SetActive(shown);
}

// The doll sits in a shampoo chair whose water runs.
bool UnderRunningWater(const SandboxObject* doll) {
  // The doll's seat is the slot she belongs to, and the chair is that slot's owner. The water
  // counts as running when the second child of "Water" is active; a missing chair, node or child
  // counts as dry.
  SandboxSlot* seat = doll->belongSlot();
  SandboxObject* chair = seat ? seat->sandboxObject() : nullptr;
  if (chair == nullptr || chair->variety() != "ShampooChair") return false;
  engine::Transform* water = TransformUtility::GetChildByName(chair->transform(), "Water");
  return water != nullptr && water->ChildCount() > 1 && water->GetChild(1)->gameObject()->ActiveSelf();
}

// Accepts a null doll and gives null when any link to the deployer is missing, so callers have to
// test the result.
Sandbox::IClothDeployer* ClothOf(const SandboxObject* doll) {
  const Sandbox::IDeployersGenerator* generator = Sandbox::IDeployersGenerator::On(doll ? doll->mainSlot() : nullptr);
  return generator ? generator->ClothDeployer() : nullptr;
}

}  // namespace

// Matches whole object names, so a renamed tool falls through to 0 and stops cutting hair. For
// example "HairTool_P102_004" gives 61, and both curling tools give 47.
int CustumActionAfterDragHairTool::StyleOf(std::string_view toolName) {
  if (toolName == "HairTool_P003_003" || toolName == "HairTool_P102_003") return 46;
  if (toolName == "HairTool_P003_004" || toolName == "HairTool_P102_004") return 61;
  if (IsCurlingTool(toolName)) return 47;
  return 0;
}

// The bedroom dryer is left out: over hair it gets its working look, but with style 0 and no
// drying role EnterCustomActionContact then returns.
bool CustumActionAfterDragHairTool::IsDryingTool(std::string_view toolName) {
  return toolName == "Obj_P154_Towel001" || toolName == "Obj_P154_Towel002" || toolName == kVillageDryer;
}

// The shared gate of the three contact hooks. It needs a receiver whose owner is of variety
// "Adult" and whose own object name is kHairSlot, so contact with any other slot of the doll is
// ignored.
bool CustumActionAfterDragHairTool::OnDollHair(const SandboxSlot* receiver, const SandboxObject* giver) {
  const SandboxObject* doll = receiver ? receiver->sandboxObject() : nullptr;
  return doll != nullptr && giver != nullptr && doll->variety() == "Adult" &&
         receiver->gameObject()->Name() == kHairSlot && giver->variety() != kBrush;
}

// ---- Dragging ------------------------------------------------------------------------------------

void CustumActionAfterDragHairTool::StartCustomActionDrag(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  const std::string& name = giver->Name();
  if (giver->variety() == kBrush) {
    // The resting angle is read once here, and the wiggle is built from this copy. The brush
    // itself is held by a Ref and looked up again after the delay, as it may be gone by then.
    const float a = giver->configs().drag.dragAngle;
    engine::Ref<SandboxObject> brush(giver);
    engine::Sequence delay = engine::Tweens::Sequence();
    delay.SetId(kBrushDelayId);
    delay.AppendInterval(kBrushDelay);
    delay.AppendCallback([brush, a] {
      SandboxObject* obj = brush.Get();
      if (obj == nullptr) return;
      engine::Sequence wiggle = engine::Tweens::Sequence();
      wiggle.SetId(kBrushShakeId);
      // The steps are absolute angles around a. With a = 10 the brush turns to 7, then 16, then
      // back to 10, taking 0.4 seconds in all; ending on a lets the next loop join without a jump.
      wiggle.Append(Sandbox::SandboxObjectTween::DoLocalRotate(obj, a - 3.0f, 0.1f).SetEase(engine::Ease::Linear));
      wiggle.Append(Sandbox::SandboxObjectTween::DoLocalRotate(obj, a + 6.0f, 0.2f).SetEase(engine::Ease::Linear));
      wiggle.Append(Sandbox::SandboxObjectTween::DoLocalRotate(obj, a, 0.1f).SetEase(engine::Ease::Linear));
      // Endless, so it runs until EndCustomActionDrag kills it by its id.
      wiggle.SetLoops(-1);
    });
  }
  // Track 0 loops for as long as the drag lasts. The two dryers name their blowing animation
  // differently, hence the choice by name.
  if (IsDryer(name))
    if (auto* skeleton = giver->GetComponentInChildren<engine::SkeletonAnimation>())
      skeleton->SetAnimation(0, name == kBedroomDryer ? "aniStart" : "aniDrag", true);
  if (SwapsSprites(name)) SwapSprites(giver);
}

void CustumActionAfterDragHairTool::EndCustomActionDrag(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  const std::string& name = giver->Name();
  if (giver->variety() == kBrush) {
    // Both ids are needed: a release within kBrushDelay finds only the delay, which would
    // otherwise go on to start a wiggle with no drag left to end it. A later release finds the
    // wiggle.
    engine::Tweens::Kill(kBrushDelayId);
    engine::Tweens::Kill(kBrushShakeId);
    return;
  }
  if (IsDryer(name)) {
    if (auto* skeleton = giver->GetComponentInChildren<engine::SkeletonAnimation>()) skeleton->SetEmptyAnimation(0, 0.0f);
  } else if (IsStylingTool(name)) {
    // Undoes the swap made at drag start.
    if (SwapsSprites(name)) SwapSprites(giver);
    CancelHaircut();
  }
  // Reached by every tool but the brush, so a tool let go while over the hair does not keep its
  // working look.
  StopSpecialEffect(giver);
}

// ---- Contacts ------------------------------------------------------------------------------------

void CustumActionAfterDragHairTool::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                             Sandbox::SandboxBehaviour*) {
  if (!OnDollHair(receiver, giver)) return;
  // Comes before the style is worked out, so a tool that changes no hair still shows its working
  // look over the doll.
  PlaySpecialEffect(giver);
  SandboxObject* doll = receiver->sandboxObject();
  const std::string& name = giver->Name();
  int hairIndex = StyleOf(name);
  if (hairIndex == 0) {
    // Drying is refused while the chair's water runs, and for a tool that neither styles nor
    // dries.
    if (!IsDryingTool(name) || UnderRunningWater(doll)) return;
    Sandbox::IClothDeployer* cloth = ClothOf(doll);
    const int style = cloth ? cloth->HairIndex() : 0;
    // Only styles 96 and 98 can be dried. The index is passed on negated, so 96 becomes -96, which
    // keeps a drying request apart from the positive styles of the styling tools. Without a
    // deployer the style reads as 0 and stops here.
    if (style != 96 && style != 98) return;
    hairIndex = -style;
  }
  ToyKit::TrackInteract(*this, giver, doll->path());
  // Must come before the new start: the handle can follow one routine only, and an overwritten one
  // could no longer be cancelled.
  CancelHaircut();
  haircutCor = StartCoroutine(DoHairCut(receiver, hairIndex));
}

void CustumActionAfterDragHairTool::StartCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                             Sandbox::SandboxBehaviour* behaviour) {
  // Runs for any receiver, ahead of the hair test, so the drop is handled wherever the tool is let
  // go.
  ToyKit::DropUnlessAshbin(receiver, giver, behaviour);
  if (OnDollHair(receiver, giver)) StopSpecialEffect(giver);
}

void CustumActionAfterDragHairTool::EndCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                           Sandbox::SandboxBehaviour*) {
  if (OnDollHair(receiver, giver)) StopSpecialEffect(giver);
}

// Can be called with nothing pending; the handle is then just cleared.
void CustumActionAfterDragHairTool::CancelHaircut() {
  if (haircutCor.IsRunning()) StopCoroutine(haircutCor);
  haircutCor = {};
}

// ---- The haircut ---------------------------------------------------------------------------------

engine::Routine CustumActionAfterDragHairTool::DoHairCut(engine::Ref<SandboxSlot> receiver, int hairIndex) {
  // The doll may vanish during the wait, so the receiver comes in as a Ref and everything else is
  // looked up from it afterwards.
  co_await engine::WaitForSeconds{kHaircutSeconds};
  SandboxSlot* hair = receiver.Get();
  SandboxObject* doll = hair ? hair->sandboxObject() : nullptr;
  if (doll == nullptr) co_return;
  SandboxSlot* main = doll->mainSlot();
  const NpcTFMgr* nodes = main ? main->gameObject()->GetComponent<NpcTFMgr>() : nullptr;
  SandboxSlot* rollSlot =
      nodes && nodes->hairroll ? nodes->hairroll->gameObject()->GetComponent<SandboxSlot>() : nullptr;
  // Curlers come off before the new style goes on. Without a roll slot, or with an empty one, this
  // whole block is skipped and the style is changed directly.
  if (rollSlot != nullptr && !rollSlot->objects().empty()) {
    SandboxObject* curlers = rollSlot->objects().front().Get();
    // Climbs from the hair slot to "AllItems" and takes its parent as the root to search. If
    // either is missing, the three hair layers are left as they are.
    engine::Transform* allItems = Function::GetTFInParentsRecursivly(hair->transform(), "AllItems");
    engine::Transform* root = allItems ? allItems->Parent() : nullptr;
    if (engine::Transform* layers = root ? TransformUtility::GetChildByNameRecursively(root, "SpineLayers") : nullptr)
      for (const char* part : {"hairH", "hair2", "hairQ"}) Show(TransformUtility::GetChildByNameRecursively(layers, part), true);
    Show(TransformUtility::GetChildByNameRecursively(rollSlot->transform(), "Sprite"), false);
    if (curlers != nullptr) {
      // The curlers get their "Common" look back before they leave the slot, at normal scale and
      // with no offset.
      Show(TransformUtility::GetChildByNameRecursively(curlers->transform(), "Common"), true);
      CheckBehaviourWhenReplace(curlers, rollSlot, {1, 1, 1}, {0, 0}, false);
    }
  }
  Sandbox::IClothDeployer* cloth = ClothOf(doll);
  // The index may be negative here: -96 and -98 come from the drying branch of
  // EnterCustomActionContact.
  if (cloth != nullptr) cloth->ChangeHair(hairIndex, true);
  ToyKit::PlayAtSounds(doll->transform(), kDressUpSound);
  // The particle is started on the doll and then moved to her "Hair" node. If that node is not
  // found, it stays where it was made.
  if (engine::GameObject* dye = Function::PlayParticleOnSandObject(kHairDyeParticle, doll->transform(), kParticleSortGroup,
                                                                   kHairDyeSeconds))
    if (engine::Transform* at = TransformUtility::GetChildByNameRecursively(doll->transform(), "Hair"))
      dye->transform()->SetPosition(at->Position());
  // Has to follow ChangeHair, so that the colour is applied to the style just put on.
  if (cloth != nullptr) cloth->ChangeMultiHairColor(cloth->HairMatIndex(), false);
  haircutCor = {};
}

// Forwards to the wear behaviour, which takes the slot first and the object second, the reverse of
// the order here.
void CustumActionAfterDragHairTool::CheckBehaviourWhenReplace(SandboxObject* old, SandboxSlot* slot, engine::Vector3 scale,
                                                              engine::Vector2 offset, bool behind) {
  Sandbox::SandboxBehaviourWear::CheckBehaviourWhenReplace(slot, old, scale, offset, behind);
}

// ---- Looks ---------------------------------------------------------------------------------------

void CustumActionAfterDragHairTool::PlaySpecialEffect(SandboxObject* giver) {
  if (giver == nullptr) return;
  // Curling tools work by an animator, so they skip the swap of looks that the other tools use.
  if (IsCurlingTool(giver->Name())) {
    if (auto* animator = giver->GetComponentInChildren<engine::Animator>(true)) animator->SetEnabled(true);
    return;
  }
  ChangeOpenOrClose(giver, false);
}

void CustumActionAfterDragHairTool::StopSpecialEffect(SandboxObject* giver) {
  if (giver == nullptr) return;
  if (IsCurlingTool(giver->Name())) {
    if (auto* animator = giver->GetComponentInChildren<engine::Animator>(true)) animator->SetEnabled(false);
    // A stopped animator can leave the looks at the angle they had reached, so the first two are
    // turned back to no rotation.
    if (engine::Transform* looks = LooksOf(giver))
      for (int i = 0; i < 2 && i < looks->ChildCount(); ++i) looks->GetChild(i)->SetLocalRotation(engine::Quaternion::Identity());
    return;
  }
  ChangeOpenOrClose(giver, true);
}

// Open means idle: StopSpecialEffect passes true and shows child 0, PlaySpecialEffect passes false
// and shows child 1. Exactly one of the two is active afterwards.
void CustumActionAfterDragHairTool::ChangeOpenOrClose(SandboxObject* giver, bool open) {
  engine::Transform* looks = LooksOf(giver);
  if (looks == nullptr || looks->ChildCount() <= 1) return;
  looks->GetChild(0)->gameObject()->SetActive(open);
  looks->GetChild(1)->gameObject()->SetActive(!open);
}
