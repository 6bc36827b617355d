/*
 * Reacts to a salon tool being dragged and held over a doll's hair, and gives her a new style
 * after a delay. Dragging sets the tool's own look, entering the hair plays its effect and may
 * start the haircut routine, and the contact hooks that follow put the look back. The subvariety
 * selects both the effect and the style. One haircut can wait at a time, kept in `haircutCor`
 * together with `_host`, the tool it runs on; both are needed to cancel it.
 */
#include "scenes/p154_salon/custum_action_after_drag_p154_hair_tool.h"

#include "dolls/cloth_deployer.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_behaviour.h"
#include "scenes/p154_salon/salon_kit.h"
#include "scenes/shared/toy_kit.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

// Returns the style to cut, or 0 for a tool that does not cut. `draw` matters only for "4" and
// "7", which have two styles each: "7" gives 78 for 0 and 80 otherwise.
int CustumActionAfterDragP154HairTool::HairStyleOf(const std::string& subvariety, int draw) {
  if (subvariety == "2") return 79;
  if (subvariety == "4") return draw == 0 ? 73 : 76;
  if (subvariety == "5") return 81;
  if (subvariety == "6") return 82;
  if (subvariety == "7") return draw == 0 ? 78 : 80;
  return 0;
}

bool CustumActionAfterDragP154HairTool::IsTool(const SandboxObject* giver) { return giver && giver->variety() == kVariety; }

// Subvariety "2" also cuts but is left out, because it has no blades to swap and its cut survives
// the end of the drag.
bool CustumActionAfterDragP154HairTool::IsScissors(const std::string& subvariety) {
  return subvariety == "4" || subvariety == "5" || subvariety == "6" || subvariety == "7";
}

// ---- Dragging ---------------------------------------------------------------------------------

void CustumActionAfterDragP154HairTool::StartCustomActionDrag(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  if (!IsTool(giver)) return;
  const std::string& kind = giver->subvariety();
  if (kind == "Hairdryer") {
    if (auto* skeleton = giver->GetComponentInChildren<engine::SkeletonAnimation>()) skeleton->SetAnimation(0, "aniDrag", true);
  } else if (IsScissors(kind)) {
    // The swap is its own inverse: this one and the one at the end of the drag must stay paired,
    // or the tool is left with the wrong pictures.
    SwapBlades(giver);
  }
}

void CustumActionAfterDragP154HairTool::EndCustomActionDrag(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  if (!IsTool(giver)) return;
  const std::string& kind = giver->subvariety();
  if (kind == "Hairdryer") {
    if (auto* skeleton = giver->GetComponentInChildren<engine::SkeletonAnimation>()) skeleton->SetEmptyAnimation(0, 0.0f);
  } else if (IsScissors(kind)) {
    SwapBlades(giver);
    // Letting go of the scissors cancels their cut; the styler keeps its own.
    CancelHaircut();
  }
  // The drag can end over the hair, so the effect is stopped here as well.
  StopSpecialEffect(giver);
}

// Exchanges the pictures of the first two children under "Sprite" and leaves their active flags
// alone, so it does not disturb `ChangeOpenOrClose`. A tool built differently is left unchanged.
void CustumActionAfterDragP154HairTool::SwapBlades(SandboxObject* tool) {
  SandboxSlot* main = tool->mainSlot();
  engine::Transform* blades = main ? main->transform()->Find("Sprite") : nullptr;
  if (blades == nullptr || blades->ChildCount() < 2) return;
  auto* a = blades->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
  auto* b = blades->GetChild(1)->gameObject()->GetComponent<engine::SpriteRenderer>();
  if (a == nullptr || b == nullptr) return;
  engine::Sprite* first = a->sprite();
  a->SetSprite(b->sprite());
  b->SetSprite(first);
}

// ---- Looks ------------------------------------------------------------------------------------

void CustumActionAfterDragP154HairTool::PlaySpecialEffect(SandboxObject* tool) {
  // Subvariety "2" moves by an animator; the other kinds show a closed picture in place of the
  // open one.
  if (tool->subvariety() == "2") {
    if (auto* animator = tool->GetComponentInChildren<engine::Animator>()) animator->SetEnabled(true);
    return;
  }
  ChangeOpenOrClose(tool, false);
}

void CustumActionAfterDragP154HairTool::StopSpecialEffect(SandboxObject* tool) {
  if (tool->subvariety() != "2") {
    ChangeOpenOrClose(tool, true);
    return;
  }
  if (auto* animator = tool->GetComponentInChildren<engine::Animator>()) animator->SetEnabled(false);
  SandboxSlot* main = tool->mainSlot();
  engine::Transform* look = main && main->transform()->ChildCount() > 0 ? main->transform()->GetChild(0) : nullptr;
  // Disabling the animator leaves the parts at the angle they had reached, so the first two are
  // turned back to zero.
  for (int i = 0; look && i < look->ChildCount() && i < 2; ++i) look->GetChild(i)->SetLocalEulerAngles(engine::Vector3::Zero());
}

// The first child is the open look and the second the closed one; they get opposite states, so one
// of them shows at a time.
void CustumActionAfterDragP154HairTool::ChangeOpenOrClose(SandboxObject* tool, bool open) {
  SandboxSlot* main = tool->mainSlot();
  engine::Transform* look = main && main->transform()->ChildCount() > 0 ? main->transform()->GetChild(0) : nullptr;
  if (look == nullptr || look->ChildCount() < 2) return;
  look->GetChild(0)->gameObject()->SetActive(open);
  look->GetChild(1)->gameObject()->SetActive(!open);
}

// ---- Over the hair ----------------------------------------------------------------------------

void CustumActionAfterDragP154HairTool::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  if (!IsTool(giver) || !SalonKit::IsDollHair(receiver)) return;
  PlaySpecialEffect(giver);
  const std::string& kind = giver->subvariety();
  const int draw = kind == "4" || kind == "7" ? engine::Random::Range(0, 2) : 0;
  const int style = HairStyleOf(kind, draw);
  // A tool without a style, such as the hairdryer, has played its effect by now and stops here,
  // leaving a waiting haircut alone.
  if (style == 0) return;
  ToyKit::TrackInteract(*this, giver, SalonKit::PathOf(receiver->sandboxObject()));
  // This must come before `_host` is overwritten, since the old routine can only be stopped on the
  // tool that started it. Entering the hair again therefore restarts the delay.
  CancelHaircut();
  _host = giver;
  haircutCor = giver->StartCoroutine(DoHairCut(engine::Ref<SandboxSlot>(receiver), style));
}

void CustumActionAfterDragP154HairTool::StartCustomActionContact(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  if (!IsTool(giver) || !SalonKit::IsDollHair(receiver)) return;
  if (giver->variety() != "Brush") StopSpecialEffect(giver);
}

void CustumActionAfterDragP154HairTool::EndCustomActionContact(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  // Leaving the hair keeps a waiting haircut.
  if (!IsTool(giver) || !SalonKit::IsDollHair(receiver)) return;
  if (giver->variety() != "Brush") StopSpecialEffect(giver);
}

bool CustumActionAfterDragP154HairTool::HaircutPending() const { return _host && haircutCor.IsRunning(); }

// The handle is cleared even when the host is gone, so no old routine is left on record.
void CustumActionAfterDragP154HairTool::CancelHaircut() {
  if (SandboxObject* host = _host.Get()) host->StopCoroutine(haircutCor);
  haircutCor = {};
}

// The slot is passed as a reference rather than a bare pointer because the routine outlives the
// call that started it and has to check the slot after the wait.
engine::Routine CustumActionAfterDragP154HairTool::DoHairCut(engine::Ref<SandboxSlot> slot, int hairStyle) {
  co_await engine::WaitForSeconds{kHaircutDelay};
  // The doll may have gone while the scissors waited.
  SandboxSlot* hair = slot.Get();
  SandboxObject* doll = hair ? hair->sandboxObject() : nullptr;
  if (doll == nullptr) co_return;
  // A worn roller comes off before the cut. The slot's picture and the roller's "Common" part are
  // switched while it is still in the slot, because it is found through the slot's object list.
  if (SandboxSlot* roll = SalonKit::HairRollSlot(doll); roll && !roll->objects().empty()) {
    ShowHairAgain(hair);
    if (engine::Transform* picture = TransformUtility::GetChildByNameRecursively(roll->transform(), "Sprite"))
      picture->gameObject()->SetActive(false);
    if (SandboxObject* roller = roll->objects().front().Get())
      if (engine::Transform* own = TransformUtility::GetChildByNameRecursively(roller->transform(), "Common"))
        own->gameObject()->SetActive(true);
    const engine::Vector3 at = doll->transform()->Position();
    SalonKit::TakeOffAndDrop(roll, {at.x, at.y}, &at.x);
  }
  ClothDeployer* cloth = SalonKit::ClothOf(doll);
  if (cloth) cloth->ChangeHair(hairStyle, true);
  SalonKit::HairSparkle(doll);
  // The colour is handled last, once the new style is on.
  SalonKit::KeepHairColour(cloth);
}

// Climbs from the hair slot to the "AllItems" ancestor, then searches that object's parent for
// "SpineLayers" and switches its three hair layers on. If a step of the path is missing nothing
// changes, and a missing layer is skipped.
void CustumActionAfterDragP154HairTool::ShowHairAgain(SandboxSlot* hair) {
  engine::Transform* items = hair->transform();
  while (items && items->gameObject()->Name() != "AllItems") items = items->Parent();
  engine::Transform* root = items ? items->Parent() : nullptr;
  engine::Transform* layers = root ? TransformUtility::GetChildByNameRecursively(root, "SpineLayers") : nullptr;
  if (layers == nullptr) return;
  for (const char* name : {"hairH", "hair2", "hairQ"})
    if (engine::Transform* layer = TransformUtility::GetChildByNameRecursively(layers, name)) layer->gameObject()->SetActive(true);
}

void CustumActionAfterDragP154HairTool::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.emplace_back(SalonKit::kHairParticle);
}
