/*
 * Takes an object dropped on the bin, flies it in, then destroys it or throws it back out.
 * StartCustomActionContact ends the running behaviour, locks the object and starts the flight; the
 * flight's last step calls Swallow, which picks Destroy or SpitOut by asking IsSpitOut. The object
 * is shrunk to nothing and cannot be dragged on arrival, so SpitOut has to undo both.
 */
#include "scenes/p003_bedroom/custum_action_after_place_ashbin.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_object_system.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

void Play(const engine::Ref<engine::ParticleSystem>& particle) {
  if (engine::ParticleSystem* p = particle.Get()) p->Play();
}

// Touch and drag are switched together; SpitOut needs the same pair to give the object back to the
// child.
void SetDraggable(SandboxObject* obj, bool on) {
  ToyKit::SetTouchable(obj, on);
  obj->configs().drag.canDrag = on;
}

}  // namespace

void CustumActionAfterPlaceAshbin::StartCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                            Sandbox::SandboxBehaviour* behaviour) {
  if (giver == nullptr) return;
  // A behaviour still in progress is ended before the flight, so that it is not left open on an
  // object about to be destroyed.
  if (behaviour != nullptr && behaviour->status() != Sandbox::BehaviourStatus::Ended) behaviour->End();
  SandboxObject* bin = receiver ? receiver->sandboxObject() : GetComponentInParent<SandboxObject>();
  ToyKit::TrackInteract(*this, giver, bin ? bin->path() : std::string());
  if (giver->variety() == "Pet" || giver->variety() == "Adult") {
    Play(par1);
    Play(par2);
  } else {
    Play(par3);
  }
  SetDraggable(giver, false);

  SandboxSlot* binMain = bin ? bin->mainSlot() : nullptr;
  // Aims at the bin's main slot, or at this component's own position when there is none, with the
  // template's offset added in both cases.
  const engine::Vector3 into = (binMain ? binMain->transform()->Position() : transform()->Position()) + offset;
  engine::Ref<CustumActionAfterPlaceAshbin> self(this);
  engine::Ref<SandboxObject> thrown(giver);
  engine::Sequence fly = engine::Tweens::Sequence();
  fly.Append(engine::DOJump(giver->transform(), into, 1.0f, 1, kFlySeconds));
  // Join runs the shrinking alongside the jump. Both last kFlySeconds, so the callback comes after
  // half a second, when the scale has reached zero.
  fly.Join(Sandbox::SandboxObjectTween::DoLocalScale(giver, {0, 0}, kFlySeconds));
  fly.AppendCallback([self, thrown] {
    CustumActionAfterPlaceAshbin* me = self.Get();
    SandboxObject* obj = thrown.Get();
    // Either side may be gone after the flight; nothing is swallowed then.
    if (me != nullptr && obj != nullptr) me->Swallow(obj);
  });
}

void CustumActionAfterPlaceAshbin::Swallow(SandboxObject* obj) {
  if (PlaySkeletonAnimationOnce* lid = m_player.Get()) lid->PlayAni(false);
  ToyKit::PlayAtSounds(transform(), kDropSound);
  if (IsSpitOut(obj))
    SpitOut(obj);
  else
    Destroy(obj);
}

// The search is recursive and stops at the first match. A bag of an unlisted variety that holds a
// box with a listed doll is therefore spat out whole.
bool CustumActionAfterPlaceAshbin::IsSpitOut(const SandboxObject* obj) const {
  if (obj == nullptr) return false;
  if (std::find(spitobj.begin(), spitobj.end(), obj->variety()) != spitobj.end()) return true;
  for (const engine::Ref<SandboxSlot>& slot : obj->slots()) {
    if (!slot) continue;
    for (const engine::Ref<SandboxObject>& held : slot->objects())
      if (IsSpitOut(held.Get())) return true;
  }
  return false;
}

void CustumActionAfterPlaceAshbin::ResetHeld(SandboxObject* obj) {
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  if (system == nullptr || obj == nullptr) return;
  ToyKit::ResetToDesign(*system, *obj);
  for (const engine::Ref<SandboxSlot>& slot : obj->slots()) {
    if (!slot) continue;
    // The list is copied, so the walk stays valid even if resetting a held object changes the
    // slot's contents.
    const std::vector<engine::Ref<SandboxObject>> held = slot->objects();
    for (const engine::Ref<SandboxObject>& h : held) ResetHeld(h.Get());
  }
}

void CustumActionAfterPlaceAshbin::Destroy(SandboxObject* obj) {
  // The reset reads the object's slots and what they hold, so it has to come before the
  // destruction.
  ResetHeld(obj);
  engine::Object::Destroy(obj->gameObject());
  engine::Resources::UnloadUnusedAssets();
}

void CustumActionAfterPlaceAshbin::SpitOut(SandboxObject* obj) {
  const float rx = engine::Random::Range(RandmX.x, RandmX.y);
  const float ry = engine::Random::Range(RandmY.x, RandmY.y);
  // The flight left the scale at zero; without this the object would come back invisible.
  obj->SetLocalScale(obj->initialLocalScale());
  const engine::Vector3 bin = transform()->Position();
  // With the bin at y = 2 and ry = 0.1 the object lands at y = 2 - 0.5 + 0.1 = 1.6. The bin's z is
  // kept.
  const engine::Vector2 at{bin.x + rx, bin.y - kSpitDrop + ry};
  obj->transform()->SetPosition({at.x, at.y, bin.z});
  SetDraggable(obj, true);
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(obj, at);
}
