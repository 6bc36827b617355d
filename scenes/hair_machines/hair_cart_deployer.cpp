/*
 * Looks up the cart's parts in the constructor and wires them to pointer callbacks, which drive
 * everything afterwards. Presses, drag ends and releases on "DragCollider" go to the RailDrag
 * member, while a click on "Curtain" flips the open and closed pictures. The open picture's active
 * flag is the only record of the curtain's state. A missing part gives a null reference, and the
 * steps that need it are skipped.
 */
#include "scenes/hair_machines/hair_cart_deployer.h"

#include "dolls/deployers_generator.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider2d.h"
#include "flow/drag_trigger.h"
#include "flow/end_drag_trigger.h"
#include "flow/pointer_click_trigger.h"
#include "flow/pointer_up_trigger.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace {

// Reuses a trigger the object already carries, so callbacks join it instead of a second component.
// A null target gives null, which the callers that attach callbacks test for.
template <class T>
T* Trigger(engine::Transform* target) {
  if (target == nullptr) return nullptr;
  T* trigger = target->gameObject()->GetComponent<T>();
  return trigger ? trigger : target->gameObject()->AddComponent<T>();
}

// Lets null through, so lookups can be chained as for "under" inside "Containers".
engine::Transform* Under(const engine::Transform* parent, std::string_view name) {
  return parent ? TransformUtility::GetChildByNameRecursively(parent, name) : nullptr;
}

}  // namespace

HairCartDeployer::HairCartDeployer(DeployersGenerator* g) : Deployer(g) {
  hairCartTF_ = g->transform()->Parent();
  engine::Transform* cart = hairCartTF_.Get();
  curtainTF = Under(cart, "Curtain");
  engine::Transform* main = Under(cart, "Main");
  curtainCloseTF = Under(main, "Close");
  curtainOpenTF = Under(main, "Open");
  underTF = Under(Under(cart, "Containers"), "under");
  dragTF = Under(cart, "DragCollider");
  obstacleCollider = cart ? cart->gameObject()->GetComponent<engine::BoxCollider2D>() : nullptr;

  RailDrag::Rail& rail = drag.rail;
  auto* slot = g->GetComponent<Sandbox::SandboxSlot>();
  rail.sandboxObject = slot ? slot->sandboxObject() : nullptr;
  if (auto* mainSlot = main ? main->gameObject()->GetComponent<Sandbox::SandboxSlot>() : nullptr) rail.tracked = mainSlot->sandboxObject();
  // The rail starts where the cart's template put it, wherever a restore has moved it since.
  if (rail.sandboxObject) {
    // The design position is local to the parent while initPosX is a world x. Under an unscaled,
    // unrotated parent at x 10, a design x of 3 becomes 13.
    const engine::Vector2 design = rail.sandboxObject->initialLocalPosition();
    engine::Transform* parent = rail.sandboxObject->transform()->Parent();
    rail.initPosX = parent ? parent->TransformPoint({design.x, design.y, 0.0f}).x : design.x;
  } else if (cart) {
    rail.initPosX = cart->Position().x;
  }
  rail.dragObj = hairCartTF_;
  rail.minOffsetX = kLeftEnd;
  rail.maxOffsetX = kRightEnd;
  rail.rollSound = kRollSound;
  rail.stopSound = kStopSound;
  rail.soundsTF = g->soundsTF;
  rail.host = g;

  // The callbacks capture this, so the deployer has to live as long as the triggers can fire.
  if (auto* down = Trigger<Sandbox::SandboxDragTrigger>(dragTF.Get()))
    down->onPointerDown.Add([this](engine::PointerEventData& e) { drag.OnPointerDown(e); });
  Trigger<DragTrigger>(dragTF.Get());
  if (auto* end = Trigger<EndDragTrigger>(dragTF.Get())) end->onEndDrag.Add([this](engine::PointerEventData&) { drag.OnEndDrag(); });
  if (auto* up = Trigger<PointerUpTrigger>(dragTF.Get())) up->onPointerUp.Add([this](engine::PointerEventData&) { drag.OnPointerUp(); });
  if (auto* tap = Trigger<PointerClickTrigger>(curtainTF.Get())) tap->onPointerClick.Add([this](engine::PointerEventData&) { OnCurtain(); });
}

bool HairCartDeployer::isOpen() const { return curtainOpenTF && curtainOpenTF->gameObject()->ActiveSelf(); }

void HairCartDeployer::OnCurtain() {
  // Each picture is flipped on its own, so they stay opposite only if the template starts them
  // opposite.
  for (const engine::Ref<engine::Transform>& picture : {curtainOpenTF, curtainCloseTF})
    if (picture) picture->gameObject()->SetActive(!picture->gameObject()->ActiveSelf());
  // Read after the flip, because isOpen looks at the picture just switched.
  const bool open = isOpen();
  if (underTF) underTF->gameObject()->SetActive(open);
  if (!obstacleCollider) return;
  engine::Vector2 offset = obstacleCollider->offset();
  engine::Vector2 size = obstacleCollider->size();
  // Offset is the box's centre: closed it spans y 0 to 1.5, open about 0 to 0.25. The foot stays
  // put and only the top drops; x is kept.
  offset.y = open ? 0.12f : 0.75f;
  size.y = open ? 0.25f : 1.5f;
  obstacleCollider->SetOffset(offset);
  obstacleCollider->SetSize(size);
}
