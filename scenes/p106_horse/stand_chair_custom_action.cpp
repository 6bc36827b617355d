/*
 * Runs a chair that folds on a click and may pop a gift. OnClickChair flips isOpened, ApplyLook
 * brings the scene objects and the click shape into line with it, and PopGift runs from there on a
 * click only. The chair is serialized last, so the new open state and the gift flag are saved
 * together. Awake has to run before Deserialize, which does nothing until _sandboxObject is set.
 */
#include "scenes/p106_horse/stand_chair_custom_action.h"

#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_world.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

namespace Runtime::P106 {

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

void StandChairCustomAction::Awake() {
  if (_container) _containerGO = _container->gameObject();
  if (_humanContainer) _humanContainerGO = _humanContainer->gameObject();
  _sandboxObject = GetComponent<SandboxObject>();
  // Shows the default state until a save is read; passing false keeps the gift from popping on
  // load.
  ApplyLook(false);
  if (SandboxSlot* slot = _slot.Get()) _clickId = slot->onClick().AddListener([this] { OnClickChair(); });
}

void StandChairCustomAction::OnDestroy() {
  // The listener captures this, so it must not outlive the chair; -1 means none was added.
  if (SandboxSlot* slot = _slot.Get(); slot && _clickId >= 0) slot->onClick().RemoveListener(_clickId);
}

// Saving and loading both build their keys here, so the names agree. A changed suffix or type name
// would no longer find values saved before.
std::string StandChairCustomAction::Key(const char* suffix) const {
  const SandboxSlot* slot = _slot.Get();
  return ToyKit::SaveKey(slot ? slot->gameObject()->Name() : gameObject()->Name(), kTypeName, suffix);
}

void StandChairCustomAction::ApplyLook(bool clicked) {
  if (engine::GameObject* open = _chairOpenGO.Get()) open->SetActive(isOpened);
  if (engine::GameObject* seat = _containerGO.Get()) seat->SetActive(isOpened);
  if (engine::GameObject* seat = _humanContainerGO.Get()) seat->SetActive(isOpened);
  if (engine::GameObject* closed = _chairCloseGO.Get()) closed->SetActive(!isOpened);
  SandboxSlot* slot = _slot.Get();
  // The slot's collider takes over the outline of openCol or closeCol, so clicks follow the
  // visible shape. If it is no polygon, or the outline is missing, it stays as it was.
  auto* shape = slot ? dynamic_cast<engine::PolygonCollider2D*>(slot->eventCollider()) : nullptr;
  const engine::PolygonCollider2D* look = isOpened ? openCol.Get() : closeCol.Get();
  if (shape && look) {
    shape->SetPoints(look->points());
    shape->SetOffset(look->offset());
  }
  if (clicked && isGiftChair && !isGiftPoppedUp) PopGift();
}

// The flag is set only at the end, so a gift that could not be created is tried again on the next
// accepted click. With the point at y 2.00, the gift is placed at 1.99 and its cast starts from
// 1.98.
void StandChairCustomAction::PopGift() {
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  if (system == nullptr) return;
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::Ref<SandboxObject> gift = system->CreateObject(_giftBoxPath, world ? world->transform() : nullptr);
  if (!gift) return;
  system->MarkObjectCreatedType(*gift, Sandbox::CreatedType::New);
  system->SerializeObjectAndBehaviour(*gift, false, false, true);
  engine::Vector3 at = giftObjPoint ? giftObjPoint->Position() : transform()->Position();
  at.y -= 0.01f;
  gift->transform()->SetPosition(at);
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(gift.Get(), {at.x, at.y - 0.01f});
  isGiftPoppedUp = true;
}

void StandChairCustomAction::OnClickChair() {
  if (isOpened) {
    // Nobody is tipped off the chair: an occupied chair stays open.
    const bool empty = (!_container || _container->objects().empty()) &&
                       (!_humanContainer || _humanContainer->objects().empty());
    // Returning before ApplyLook also holds back the gift: a gift chair that starts open and
    // occupied gives nothing until it is empty and clicked.
    if (!empty) return;
  }
  isOpened = !isOpened;
  ApplyLook(true);
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  if (SandboxObject* chair = _sandboxObject.Get(); chair && system) system->SerializeObjectAndBehaviour(*chair, false, false, true);
}

void StandChairCustomAction::Serialize() {
  SandboxObject* chair = _sandboxObject.Get();
  if (chair == nullptr) return;
  Sandbox::Extensions::UpdateExtraData(chair->objectSerializeInfo(), Key("_isGiftPoppedUp"), isGiftPoppedUp);
  Sandbox::Extensions::UpdateExtraData(chair->objectSerializeInfo(), Key("_isOpened"), isOpened);
}

// A value missing from the save leaves its field at the default, and the look is redone only when
// an open state was found.
void StandChairCustomAction::Deserialize() {
  SandboxObject* chair = _sandboxObject.Get();
  if (chair == nullptr) return;
  bool value = false;
  if (Sandbox::Extensions::GetExtraData(chair->objectSerializeInfo(), Key("_isGiftPoppedUp"), value)) isGiftPoppedUp = value;
  if (Sandbox::Extensions::GetExtraData(chair->objectSerializeInfo(), Key("_isOpened"), value)) {
    isOpened = value;
    ApplyLook(false);
  }
}

void StandChairCustomAction::GetRequiredAssets(std::vector<std::string>& assets) { assets.push_back(_giftBoxPath); }

}  // namespace Runtime::P106
